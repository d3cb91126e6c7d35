/*
 * Runs two small dialogs that share one unit list, in which position plus 2 is the unit code: pt
 * 2, q 3, mm 4, inch 5, pica 6. other_size_dialog turns the typed text into points at each edit
 * and once more on OK, and its caller reads the result from points(). size_unit_dialog reports its
 * choice through unit() and writes the caller's variable when the default is set.
 */
#include "app/dialogs/dialog_messages.h"
#include "app/dialogs/size/size_dialogs.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wrapped_text.h"
#include "core/model/ceqn.h"
#include "core/services/message_texts.h"
#include "core/services/number_text.h"
#include "platform/profile_store.h"

namespace {

// The order is part of the unit codes; moving an entry would change what a stored code means.
constexpr const char* k_units[] = {"pt", "q", "mm", "inch", "pica"};

// Returns the list with nothing selected; both callers select an entry straight away.
wxChoice* unit_list(wxWindow* parent, int id) {
  auto* list = new wxChoice(parent, id);
  for (const char* u : k_units) list->Append(u);
  return list;
}

// "1p6" (picas and points) is picas whatever unit the list shows.
bool is_pica_text(const std::string& text) {
  // "1p6" has a digit after the p and counts, while "12pt" does not. The length test covers text
  // ending in p, such as "12p".
  const std::size_t p = text.find_first_of("pP");
  return p != std::string::npos && p + 1 < text.size() && text[p + 1] >= '0' && text[p + 1] <= '9';
}

// The caller must add the row to a sizer, and may append more buttons first, as size_unit_dialog
// does.
wxBoxSizer* ok_cancel(wxWindow* parent) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(parent, wxID_OK, "OK"), 0, wxALL, 3);
  row->Add(new wxButton(parent, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  return row;
}

}  // namespace

// The document is held by reference and must outlive the dialog.
other_size_dialog::other_size_dialog(wxWindow* parent, const ceqn& doc, float shown_points,
                                     std::function<void(float)> keep)
    : wxDialog(parent, wxID_ANY, "Other Size"), doc_(doc), keep_(std::move(keep)), points_(shown_points) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  edit_ = new wxTextCtrl(this, 1020, wxString::FromUTF8(format_number(shown_points, 4)));
  unit_ = unit_list(this, 1032);
  unit_->SetSelection(0);
  row->Add(edit_, 0, wxALL, 4);
  row->Add(unit_, 0, wxALL, 4);
  top->Add(row, 0, wxALL, 6);
  top->Add(new wxStaticText(this, wxID_ANY, "(1.0 ~ 127.0 pt)"), 0, wxLEFT, 10);
  top->Add(ok_cancel(this), 0, wxALL, 6);
  SetSizerAndFit(top);
  edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { on_text(); });
  // The size typed is kept for the next opening even when the dialog is cancelled.
  edit_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    // keep_ is empty by default, and calling an empty std::function throws.
    if (keep_ && points_ > 0.0f) keep_(points_);
    // Lets the text control do its own focus handling as well.
    e.Skip();
  });
  unit_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { choose_unit(unit_->GetSelection()); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // choose_unit() rewrites the text without a text event, so the points are worked out again
    // from what the box shows.
    on_text();
    EndModal(wxID_OK);
  }, wxID_OK);
}

void other_size_dialog::on_text() {
  const std::string text = edit_->GetValue().utf8_string();
  const std::int32_t unit = unit_->GetSelection() + 2;
  // Pica text is converted with code 6 even when the list says mm (4).
  points_ = static_cast<float>(convert_to_points(is_pica_text(text) ? 6 : unit, parse_length_text(text), &doc_));
  if (points_ > 127.0f || points_ < 0.0f) {
    tell(load_message_text(msg_range_0_127));
    points_ = 12.0f;
    // ChangeValue() sends no wxEVT_TEXT, so this correction does not call on_text() again.
    edit_->ChangeValue(wxString::FromUTF8(format_points_in_unit(unit, 12.0f, &doc_)));
  }
}

void other_size_dialog::choose_unit(std::int32_t index) {
  unit_->SetSelection(index);
  const std::string text = edit_->GetValue().utf8_string();
  // The list already shows the new unit here, so the text is read in shown_unit_, the unit it was
  // written in. With "10" in pt and mm chosen, it is read with code 2, then shown_unit_ becomes 4
  // and the same size is written in mm.
  const float points =
      static_cast<float>(convert_to_points(is_pica_text(text) ? 6 : shown_unit_, parse_length_text(text), &doc_));
  shown_unit_ = index + 2;
  edit_->ChangeValue(wxString::FromUTF8(format_points_in_unit(shown_unit_, points, &doc_)));
}

size_unit_dialog::size_unit_dialog(wxWindow* parent, std::int32_t& doc_unit)
    : wxDialog(parent, wxID_ANY, "Change Size Unit"), doc_unit_(doc_unit) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, "Measurement unit for Font size: "), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  list_ = unit_list(this, 1032);
  // Code 4 selects position 2, mm; a code outside 2 to 6 falls back to pt.
  list_->SetSelection(doc_unit >= 2 && doc_unit <= 6 ? doc_unit - 2 : 0);
  row->Add(list_, 0, wxALL, 4);
  top->Add(row, 0, wxALL, 6);
  top->Add(new_wrapped_text(this,
                            "This will be applied to the Size menu for the front window. To make it as a Default unit "
                            "for all upcoming windows, click 'Make Default' button.",
                            360),
           0, wxALL, 8);
  auto* buttons = ok_cancel(this);
  buttons->Add(new wxButton(this, 1104, "&Make Default"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { make_default(); }, 1104);
}

std::int32_t size_unit_dialog::unit() const { return list_->GetSelection() + 2; }

// Takes effect at once and leaves the dialog open, so a later Cancel does not undo it.
void size_unit_dialog::make_default() {
  doc_unit_ = unit();
  vq::platform::get_profile().write_int("VQSetting", "SizeUnit", doc_unit_);
}
