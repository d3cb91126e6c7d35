/*
 * Lays out one row per entry of k_size_rows, each a number field and a unit list held by a
 * length_row, and carries sizes through them: the constructor opens the rows on the document's
 * values, read_into collects them for the sheet and refill replaces them. Rows stand in screen
 * order, and size_index maps each one to its place in the size array in both directions. Edits
 * wait in the rows until they are read, with two exceptions: the integral switch writes its option
 * bit into the document at once, and the full size goes out through full_size_left_ when its field
 * loses the focus.
 */
#include "app/dialogs/style/CDefineSizePage.h"

#include <utility>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/core/dialogs/style/define_style_session.h"
#include "app/core/dialogs/style/size_rows.h"
#include "app/core/dialogs/style/spacing_pages.h"
#include "app/dialogs/style/length_row.h"
#include "app/dialogs/style/picture_frame.h"
#include "app/dialogs/style/style_pictures.h"
#include "core/model/ceqn.h"
#include "ui/controls/CNumEdit.h"

namespace {

// Picture of each selector 1..11 (the three user sizes share one), with its sample.
struct size_picture {
  // Key passed to the picture frame and looked up again when the frame draws. It need not be
  // unique: the three user sizes share 307.
  std::int32_t resource;
  picture_sample sample;
  const char* caption;
};
// clang-format off
constexpr size_picture k_size_pictures[11] = {
    {246, {palette_kind::template_items, 1, 0}, "Full size"},
    {302, {palette_kind::template_items, 2, 0}, "Subscript size"},
    {303, {palette_kind::template_items, 2, 0}, "Sub-subscript size"},
    {304, {palette_kind::template_items, 7, 0}, "Symbol size"},
    {305, {palette_kind::template_items, 7, 0}, "Sub-symbol size"},
    {306, {palette_kind::template_items, 2, 0}, "Subsub-Subscript"},
    {307, {palette_kind::symbol_items, 1, 0}, "User 1, 2 and 3 sizes"},
    {307, {palette_kind::symbol_items, 1, 0}, "User 1, 2 and 3 sizes"},
    {307, {palette_kind::symbol_items, 1, 0}, "User 1, 2 and 3 sizes"},
    {308, {palette_kind::template_items, 6, 0}, "Integral Symbol"},
    {309, {palette_kind::template_items, 6, 0}, "Integral Sub-Symbol"},
};
// clang-format on

const size_picture* picture_of_resource(std::int32_t resource) {
  // The first match wins. That is enough for 307, because its three entries have the same sample
  // and caption.
  for (const size_picture& p : k_size_pictures) {
    if (p.resource == resource) return &p;
  }
  return nullptr;
}

}  // namespace

CDefineSizePage::CDefineSizePage(wxWindow* parent, ceqn* doc, full_size_sink full_size_left)
    : wxPanel(parent), doc_(doc), full_size_left_(std::move(full_size_left)) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Predefined Math Sizes");
  wxWindow* box = group->GetStaticBox();
  for (std::size_t k = 0; k < k_size_rows.size(); ++k) {
    const size_row& r = k_size_rows[k];
    // The check box is made inside the loop so that it lands just above the first integral row.
    // The code below uses integral_ without a null test, so k_first_integral_row must stay a valid
    // index of k_size_rows.
    if (static_cast<std::int32_t>(k) == k_first_integral_row) {
      integral_ = new wxCheckBox(box, k_separate_integral_check, "Separate sizes for integral symbols");
      integral_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSeparateIntegral(); });
      group->Add(integral_, 0, wxALL, 4);
    }
    // Size index 0 is the full size. Percentages are taken of it, so its own list must not offer
    // percent.
    const unit_list_kind units = r.size_index == 0 ? unit_list_kind::no_percent : unit_list_kind::all_units;
    const std::int32_t selector = r.picture_no;
    rows_[k] = std::make_unique<length_row>(box, r.field, r.list, length_field(units, k_by_unit, doc_),
                                            [this, selector] { select_picture(selector); });
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(box, wxID_ANY, r.label, wxDefaultPosition, wxSize(150, -1)), 0,
              wxALIGN_CENTER_VERTICAL);
    line->Add(rows_[k]->field(), 0, wxALIGN_CENTER_VERTICAL);
    line->Add(rows_[k]->list(), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    group->Add(line, 0, wxALL, 2);
  }
  top->Add(group, 0, wxALL, 6);
  // The frame calls back with the resource last shown; a number missing from the table gives a
  // null bitmap.
  picture_ = new picture_frame(this, k_picture_frame_id, wxSize(k_card_width, k_card_height), [](std::int32_t resource) {
    const size_picture* p = picture_of_resource(resource);
    return p ? sample_card(p->sample, p->caption, wxSize(k_card_width, k_card_height)) : wxNullBitmap;
  });
  top->Add(picture_, 0, wxALL, 8);
  SetSizerAndFit(top);

  // The full size is the base of every percent length: it goes into the document at
  // once, in the unit its list shows.
  rows_[0]->field()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    if (doc_ && full_size_left_) full_size_left_(rows_[0]->read());
    // The field needs this event for its own focus handling, so it is passed on.
    e.Skip();
  });
  // Without a document the rows are never opened, and the integral switch stays as created.
  if (!doc_) return;
  for (std::size_t k = 0; k < k_size_rows.size(); ++k) rows_[k]->open(doc_->sizes[k_size_rows[k].size_index]);
  integral_->SetValue((doc_->get_option_bits() & option_integral_sizes) != 0);
  // SetValue sends no check box event, so the rule is applied by hand to enable or disable the
  // integral rows.
  OnSeparateIntegral();
}

// Defined here because the header only declares length_row, and the unique_ptrs need the complete
// type to delete it.
CDefineSizePage::~CDefineSizePage() = default;

void CDefineSizePage::select_picture(std::int32_t selector) {
  selector_ = selector;
  // Selectors count from 1 and must lie in 1..11: selector 4 reads entry 3 and shows resource 304.
  picture_->show(k_size_pictures[static_cast<std::size_t>(selector - 1)].resource);
}

void CDefineSizePage::OnSeparateIntegral() {
  if (!doc_) return;
  const bool on = integral_->GetValue();
  for (std::size_t k = k_first_integral_row; k < k_size_rows.size(); ++k) {
    rows_[k]->field()->Enable(on);
    rows_[k]->list()->Enable(on);
  }
  // The last cell of the gap table holds option flags. Only the integral bit is set or cleared,
  // and the other bits must survive, since they belong to other settings.
  std::int32_t& bits = doc_->gap_table[k_gap_rows - 1][k_gap_columns - 1];
  bits = on ? (bits | option_integral_sizes) : (bits & ~option_integral_sizes);
}

void CDefineSizePage::read_into(style_sheet_controls& controls) const {
  std::array<cunit, k_size_count> sizes{};
  for (std::size_t k = 0; k < k_size_rows.size(); ++k) {
    // The index is the size's own, not the row number, so rows can be reordered on screen without
    // changing what the sheet receives.
    sizes[static_cast<std::size_t>(k_size_rows[k].size_index)] = rows_[k]->read();
  }
  controls.sizes = sizes;
}

void CDefineSizePage::refill(const style_refill& source) {
  for (std::size_t k = 0; k < k_size_rows.size(); ++k) {
    rows_[k]->refill(source.sizes[static_cast<std::size_t>(k_size_rows[k].size_index)]);
  }
  // The following call also writes the bit into the document, so a refill changes that option
  // before the sheet reads the pages.
  integral_->SetValue((source.option_bits() & option_integral_sizes) != 0);
  OnSeparateIntegral();
}
