/*
 * Builds the page's controls from a spacing_page table, fills them from the document or a refill
 * source, and hands the values back through read_into. Each row is kept with its row number, and
 * find_spacing_row turns that number into the index of the spacing value whenever values go in or
 * out. Focus in a row or use of the extra control goes through show_picture, which gives the frame
 * a resource number; the frame calls draw_picture when it needs that card.
 */
#include "app/dialogs/style/CSpacingPage.h"

#include <cmath>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/core/dialogs/style/define_style_session.h"
#include "app/dialogs/style/length_row.h"
#include "app/dialogs/style/picture_frame.h"
#include "app/dialogs/style/style_pictures.h"
#include "app/dialogs/wrapped_text.h"
#include "core/model/ceqn.h"
#include "ui/controls/CNumEdit.h"

namespace {
// Width of the label column in pixels; notes may run 140 wider, to 330, because they have no field
// beside them.
constexpr int k_label_width = 190;
}  // namespace

// The table is held by reference and must outlive the page. The layout comes first because open
// fills the controls it creates and show_picture needs the frame.
CSpacingPage::CSpacingPage(wxWindow* parent, const spacing_page& table, const ceqn* doc)
    : wxPanel(parent), table_(table), doc_(doc) {
  build_layout();
  if (doc_) open(*doc_);
  show_picture(1);
}

// Defined here, where length_row is a complete type, because the header only declares it and the
// unique_ptrs in rows_ must delete it.
CSpacingPage::~CSpacingPage() = default;

void CSpacingPage::build_layout() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* heading = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(table_.heading), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
  heading->SetFont(heading->GetFont().Bold());
  top->Add(heading, 0, wxEXPAND | wxALL, 4);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // Without a layout the rows simply follow the table's order, with no notes and no extra control.
  if (table_.layout.empty()) {
    for (const spacing_row& r : table_.rows) add_row(column, r);
  } else {
    for (const spacing_layout_item& item : table_.layout) {
      switch (item.what) {
        // The result is used unchecked, so a layout may only name rows that the table has.
        case spacing_layout_item::kind::row: add_row(column, *find_spacing_row(table_, item.row)); break;
        case spacing_layout_item::kind::extra: add_extra(column); break;
        case spacing_layout_item::kind::separator:
          column->Add(new wxStaticLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 4);
          break;
        default: {
          wxStaticText* text = nullptr;
          if (item.what == spacing_layout_item::kind::subheading) {
            // Bold by markup: the toolkit measures a text whose font was changed in the
            // old font until it is shown, and its bold letters were cut.
            wxString heading = wxString::FromUTF8(item.text);
            // The ampersand goes first: "a<b" becomes "a&lt;b", while the reverse order would
            // escape the new ampersand again and show "a&lt;b" literally.
            heading.Replace("&", "&amp;");
            heading.Replace("<", "&lt;");
            text = new wxStaticText(this, wxID_ANY, wxString());
            text->SetLabelMarkup("<b>" + heading + "</b>");
          } else {
            text = new_wrapped_text(this, wxString::FromUTF8(item.text), k_label_width + 140);
          }
          if (item.what == spacing_layout_item::kind::disabled_note) text->Disable();
          column->Add(text, 0, wxALL, 3);
        }
      }
    }
  }
  body->Add(column, 0, wxALL, 4);
  picture_ = new picture_frame(this, k_picture_frame_id, wxSize(k_card_width, k_card_height),
                               [this](std::int32_t n) { return draw_picture(n); });
  body->Add(picture_, 0, wxALL, 6);
  top->Add(body, 1, wxEXPAND);
  SetSizerAndFit(top);
}

void CSpacingPage::add_row(wxSizer* column, const spacing_row& r) {
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  auto* label = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(r.label), wxDefaultPosition,
                                 wxSize(k_label_width, -1));
  label->Wrap(k_label_width);
  line->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  // Row numbers start at 1 and the id arrays at 0, so row 1 takes the ids at index 0.
  const std::size_t k = static_cast<std::size_t>(r.row - 1);
  const std::int32_t picture_no = r.picture_no;
  auto row = std::make_unique<length_row>(this, k_row_field_ids[k], k_row_list_ids[k],
                                          length_field(r.units, r.check, doc_),
                                          [this, picture_no] { show_picture(picture_no); });
  line->Add(row->field(), 0, wxALIGN_CENTER_VERTICAL);
  line->Add(row->list(), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
  column->Add(line, 0, wxALL, 2);
  // The row's event handlers hold its address, so it lives on the heap and stays put when the
  // vector grows.
  rows_.emplace_back(r.row, std::move(row));
}

void CSpacingPage::add_extra(wxSizer* column) {
  const spacing_extra& extra = table_.extra;
  if (extra.what == spacing_extra::kind::check_box) {
    check_ = new wxCheckBox(this, extra.control, wxString::FromUTF8(extra.label));
    // Ticking and unticking show the same picture; only the choice below has one for each entry.
    check_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { show_picture(table_.extra.first_picture_no); });
    column->Add(check_, 0, wxALL, 4);
    return;
  }
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  line->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(extra.label), wxDefaultPosition,
                             wxSize(k_label_width, -1)),
            0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  choice_ = new wxChoice(this, extra.control);
  for (const char* entry : extra.entries) choice_->Append(wxString::FromUTF8(entry));
  // Entries map to consecutive pictures: entry 0 shows first_picture_no, entry 2 that number plus
  // 2. With nothing selected the current picture stays.
  auto chosen = [this] {
    if (choice_->GetSelection() >= 0) show_picture(choice_->GetSelection() + table_.extra.first_picture_no);
  };
  choice_->Bind(wxEVT_CHOICE, [chosen](wxCommandEvent&) { chosen(); });
  choice_->Bind(wxEVT_SET_FOCUS, [chosen](wxFocusEvent& e) {
    chosen();
    // Skipping lets the control's own focus handling run as well.
    e.Skip();
  });
  line->Add(choice_, 0, wxALIGN_CENTER_VERTICAL);
  column->Add(line, 0, wxALL, 2);
}

// Gives null for a number this page has no row for; the page keeps ownership of the row.
length_row* CSpacingPage::row(std::int32_t number) const {
  for (const auto& [n, r] : rows_) {
    if (n == number) return r.get();
  }
  return nullptr;
}

void CSpacingPage::open(const ceqn& doc) {
  for (auto& [n, r] : rows_) r->open(doc.spacings[find_spacing_row(table_, n)->index]);
  // The check box shows a stored number: above zero is ticked, zero or less is not.
  if (check_) check_->SetValue(doc.spacings[table_.extra.index].value > 0.0f);
  if (choice_) select_baseline(doc.spacings[table_.extra.index].value);
}

// For example, 2.7 truncates to 2 and selects index 1, the second entry; 0.5 gives -1 and selects
// none.
void CSpacingPage::select_baseline(float stored) {
  // The stored number 1..6, truncated; anything else shows no entry.
  const float position = std::trunc(stored) - 1.0f;
  // Compared as float before the cast, so a NaN or a huge number fails the test and is never
  // converted to int.
  const bool listed = position >= 0.0f && position < float(choice_->GetCount());
  choice_->SetSelection(listed ? int(position) : wxNOT_FOUND);
}

// Appends to spacing_rows, so a second call on the same controls would add the rows twice. The
// baseline goes out as a list index from 0, or -1 with no selection, whereas the stored number
// counts from 1.
void CSpacingPage::read_into(style_sheet_controls& controls) const {
  for (const auto& [n, r] : rows_) controls.spacing_rows.emplace_back(find_spacing_row(table_, n)->index, r->read());
  if (check_) controls.under_over_script_gaps = check_->GetValue();
  if (choice_) controls.baseline_position = choice_->GetSelection();
}

// Maps rows to values just as open does, but through each row's refill, so the length_field can
// treat the two cases differently.
void CSpacingPage::refill(const style_refill& source) {
  for (auto& [n, r] : rows_) r->refill(source.spacings[static_cast<std::size_t>(find_spacing_row(table_, n)->index)]);
  if (check_) check_->SetValue(source.spacings[static_cast<std::size_t>(table_.extra.index)].value > 0.0f);
  if (choice_) select_baseline(source.spacings[static_cast<std::size_t>(table_.extra.index)].value);
}

// selector_ keeps the picture number of the row, while the frame gets the resource it stands for;
// the two need not be equal.
void CSpacingPage::show_picture(std::int32_t picture_no) {
  selector_ = picture_no;
  // Keyed by resource: rows that share a picture show the very same card.
  picture_->show(picture_resource(table_, picture_no));
}

// Called by the frame with a resource, not a picture number. A null bitmap makes the frame paint
// nothing.
wxBitmap CSpacingPage::draw_picture(std::int32_t resource) const {
  const std::string caption = picture_caption(table_, resource);
  if (caption.empty()) return wxNullBitmap;  // no such picture
  return sample_card({palette_kind::template_items, table_.sample_group, 0}, caption,
                     wxSize(k_card_width, k_card_height));
}
