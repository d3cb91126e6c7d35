/*
 * Runs a modal dialog for one colour, in which the controls hold nothing of their own: each
 * handler passes its edit to state_, and show_state then writes the state back into the controls.
 * The constructors build the controls first, let state_ derive its values, then show it. Typing a
 * name or choosing an overprint skips the redisplay, since nothing else on show depends on them at
 * that moment. While showing_ is set, the text handlers ignore events, so a redisplay can't be
 * taken for user input.
 */
#include "ui/colors/CColorNameValue.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "ui/colors/named_colors.h"

namespace {

// Red sits in the low byte and blue in the third: 0x00A5FF gives red 255, green 165, blue 0. The
// picker handler packs its result the same way round.
wxColour colour_of(std::uint32_t ref) { return wxColour(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }

}  // namespace

CColorNameValue::CColorNameValue(wxWindow* parent)
    : wxDialog(parent, 3222, "Edit Color Name & Color Value") {
  // The controls must exist before show_state, which writes through pointers that are null until
  // build has run.
  build();
  state_.initialise();
  show_state();
}

CColorNameValue::CColorNameValue(const color_unit_t& entry, wxWindow* parent)
    : wxDialog(parent, 3222, "Edit Color Name & Color Value"), state_(entry) {
  build();
  // The entry constructor of state_ leaves the preview at 0 and the grey brightness unset;
  // initialise derives both before the first display.
  state_.initialise();
  show_state();
}

void CColorNameValue::build() {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* name_box = new wxStaticBoxSizer(wxVERTICAL, this, "Color Name");
  name_ = new wxTextCtrl(this, 3203);
  name_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    // No show_state here: rewriting the field on each keystroke would disturb the caret.
    if (!showing_) state_.set_name(name_->GetValue().utf8_string());
  });
  auto_name_ = new wxCheckBox(this, 3204, "Name Automatically using Color Value");
  auto_name_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    state_.set_auto_naming(auto_name_->GetValue());
    // Switching automatic naming replaces the name in the state, so the name field has to be shown
    // again.
    show_state();
  });
  name_box->Add(name_, 0, wxEXPAND | wxALL, 3);
  name_box->Add(auto_name_, 0, wxALL, 3);
  sizer->Add(name_box, 0, wxEXPAND | wxALL, 6);

  auto* mode_box = new wxStaticBoxSizer(wxVERTICAL, this, "Color Mode");
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  mode_ = new wxChoice(this, 3205);
  for (const char* m : {"RBG", "CMYK", "Gray", "Web (RGB)"}) mode_->Append(m);
  mode_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    state_.change_mode(mode_->GetSelection());
    show_state();
  });
  note_ = new wxStaticText(this, 3224, " ");
  top->Add(mode_, 0, wxALL, 3);
  top->Add(note_, 1, wxALL, 3);
  mode_box->Add(top, 0, wxEXPAND);
  auto* rows = new wxBoxSizer(wxHORIZONTAL);
  auto* grid = new wxFlexGridSizer(3, 3, 3);
  for (int i = 0; i < 4; ++i) {
    // Four rows are created whatever the mode; show_state hides those the mode doesn't use, so
    // switching modes creates or destroys no controls.
    labels_[static_cast<std::size_t>(i)] = new wxStaticText(this, 3206 + i, wxString(), wxDefaultPosition, wxSize(80, -1), wxALIGN_RIGHT);
    auto* field = new wxTextCtrl(this, 3211 + i, "0", wxDefaultPosition, wxSize(56, -1), 0,
                                 wxTextValidator(wxFILTER_DIGITS));
    // The index is captured by value because the handler outlives the loop variable.
    field->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) { on_value(i); });
    values_[static_cast<std::size_t>(i)] = field;
    units_[static_cast<std::size_t>(i)] = new wxStaticText(this, 3217 + i, "%");
    grid->Add(labels_[static_cast<std::size_t>(i)], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field);
    grid->Add(units_[static_cast<std::size_t>(i)], 0, wxALIGN_CENTER_VERTICAL);
  }
  rows->Add(grid, 0, wxALL, 3);
  auto* right = new wxBoxSizer(wxVERTICAL);
  preview_ = new wxWindow(this, 3215, wxDefaultPosition, wxSize(63, 57), wxBORDER_SIMPLE);
  auto* pick = new wxButton(this, 3221, "Pick Color...");
  pick->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    wxColourData data;
    data.SetColour(colour_of(state_.preview()));
    data.SetChooseFull(true);
    wxColourDialog dialog(this, &data);
    // Cancel leaves the state as it was; only OK reaches pick.
    if (dialog.ShowModal() != wxID_OK) return;
    const wxColour c = dialog.GetColourData().GetColour();
    state_.pick(static_cast<std::uint32_t>(c.Red()) | (static_cast<std::uint32_t>(c.Green()) << 8) |
                (static_cast<std::uint32_t>(c.Blue()) << 16));
    show_state();
  });
  right->Add(preview_, 0, wxALL, 3);
  right->Add(pick, 0, wxALL, 3);
  rows->Add(right, 0);
  mode_box->Add(rows, 0, wxEXPAND);
  named_ = new wxChoice(this, 3223);
  // This entry must stay first: it makes a list position equal to the index choose_named expects,
  // with 0 for custom and n for the table's element n - 1.
  named_->Append("Custom color");
  int number = 1;
  for (const named_color& c : named_colors()) {
    // The name is a string_view, which need not end in a zero, so its length is passed along.
    named_->Append(wxString::Format("%d  %s", number++, wxString(c.name.data(), c.name.size())));
  }
  named_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    state_.choose_named(named_->GetSelection());
    show_state();
  });
  mode_box->Add(named_, 0, wxALL, 3);
  sizer->Add(mode_box, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

  auto* separation = new wxStaticBoxSizer(wxVERTICAL, this, "Color Separation in EPS/Printing");
  auto* kinds = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a new group here and again at the first overprint button; without the second
  // one, choosing an overprint would clear Process or Spot.
  process_ = new wxRadioButton(this, 3201, "Process", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  spot_ = new wxRadioButton(this, 3202, "Spot");
  for (wxRadioButton* b : {process_, spot_}) {
    b->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
      // Both buttons share this handler, so it reads Spot's value instead of asking which one was
      // clicked.
      state_.set_separation(spot_->GetValue() ? 1 : 0);
      show_state();
    });
    kinds->Add(b, 0, wxALL, 3);
  }
  separation->Add(kinds);
  auto* over = new wxStaticBoxSizer(wxHORIZONTAL, this, "Overprint");
  const char* over_labels[] = {"Default", "Off", "On"};
  for (int i = 0; i < 3; ++i) {
    overprint_[static_cast<std::size_t>(i)] =
        new wxRadioButton(this, 3235 + i, over_labels[i], wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    overprint_[static_cast<std::size_t>(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { state_.set_overprint(i); });
    over->Add(overprint_[static_cast<std::size_t>(i)], 0, wxALL, 3);
  }
  separation->Add(over, 0, wxEXPAND | wxALL, 3);
  sizer->Add(separation, 0, wxEXPAND | wxALL, 6);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  // Every control is still visible at this point, so the fitted size leaves room for four value
  // rows, the named list and the note. show_state later only hides and rearranges within it.
  SetSizerAndFit(sizer);
}

// Takes one edit of a value field. An emptied field reads as 0 and is shown as "0". The caret is
// saved first because the redisplay replaces the text, then clamped to the new length: in RGB
// mode, typing 6 after "25" gives 256, which is refused, so "25" returns and caret 3 becomes 2.
void CColorNameValue::on_value(int field) {
  if (showing_) return;
  wxTextCtrl* edit = values_[static_cast<std::size_t>(field)];
  const long caret = edit->GetInsertionPoint();
  const unsigned long value = std::strtoul(edit->GetValue().utf8_string().c_str(), nullptr, 10);
  if (!state_.change_value(field, static_cast<std::uint32_t>(value))) {
    // Above the limit: the previous value comes back, the caret where it was.
    show_state();
    edit->SetInsertionPoint(std::min(caret, edit->GetLastPosition()));
    return;
  }
  show_state();
  // Accepted text can shrink too: "05" is shown again as "5", so caret 2 becomes 1.
  edit->SetInsertionPoint(std::min(caret, edit->GetLastPosition()));
}

void CColorNameValue::show_state() {
  showing_ = true;
  const int mode = state_.mode();
  mode_->SetSelection(mode);
  // ChangeValue sends no text event, unlike SetValue, so the display doesn't feed back into the
  // state.
  name_->ChangeValue(wxString::FromUTF8(state_.name()));
  auto_name_->SetValue(state_.auto_naming());
  const int fields = state_.field_count();
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool shown = i < fields;
    labels_[k]->Show(shown);
    values_[k]->Show(shown);
    labels_[k]->SetLabel(state_.label(i));
    values_[k]->ChangeValue(wxString::Format("%u", state_.value(i)));
    units_[k]->SetLabel(state_.unit_text(i));
    // Unit texts are empty in RGB mode, so their controls are hidden there even though the fields
    // are shown.
    units_[k]->Show(shown && !state_.unit_text(i).empty());
  }
  // In grey mode the second field is the brightness, which is worked out as 100 minus the black
  // value, so it can be read but not typed.
  values_[1]->Enable(mode != color_definition::grey);
  const bool web = mode == color_definition::web;
  named_->Show(web);
  note_->Show(web);
  named_->SetSelection(state_.named_index());
  note_->SetLabel(wxString::FromUTF8(state_.note()));
  process_->SetValue(state_.separation() == 0);
  spot_->SetValue(state_.separation() == 1);
  process_->Enable(state_.separation_enabled());
  spot_->Enable(state_.separation_enabled());
  for (int i = 0; i < 3; ++i) {
    overprint_[static_cast<std::size_t>(i)]->SetValue(state_.overprint() == i);
    overprint_[static_cast<std::size_t>(i)]->Enable(state_.separation_enabled());
  }
  preview_->SetBackgroundColour(colour_of(state_.preview()));
  // A new background colour isn't painted until the window is refreshed.
  preview_->Refresh();
  // Hidden controls give up their space only when the sizers run again.
  Layout();
  showing_ = false;
}
