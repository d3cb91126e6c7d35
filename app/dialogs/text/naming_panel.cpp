/*
 * Lets the user choose between the default file name and a macro pattern with a counter, and calls
 * back on each change. The callback carries no values; its receiver asks choice() for them, which
 * also remembers the last valid counter.
 */
#include "app/dialogs/text/naming_panel.h"

#include <climits>

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

naming_panel::naming_panel(wxWindow* parent, const file_naming_choice& initial, std::function<void()> changed)
    : wxPanel(parent, wxID_ANY), changed_(std::move(changed)), last_next_(initial.next_value) {
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "File name format");
  wxWindow* box = group->GetStaticBox();
  // wxRB_GROUP starts a new group that the next radio button joins, so selecting one clears the
  // other.
  default_radio_ = new wxRadioButton(box, 3130, "Default format", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  user_radio_ = new wxRadioButton(box, 3132, "User defined format");
  next_edit_ = new wxTextCtrl(box, 3135, wxString::Format("%d", initial.next_value), wxDefaultPosition, wxSize(60, -1),
                              0, wxTextValidator(wxFILTER_DIGITS));
  pattern_edit_ = new wxTextCtrl(box, 3136, wxString::FromUTF8(initial.pattern));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(default_radio_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  row->Add(user_radio_, 0, wxALIGN_CENTER_VERTICAL);
  row->AddStretchSpacer();
  row->Add(new wxStaticText(box, wxID_ANY, "Next value for {#} :"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  row->Add(next_edit_);
  group->Add(row, 0, wxEXPAND | wxALL, 3);
  group->Add(pattern_edit_, 0, wxEXPAND | wxALL, 3);
  group->Add(new wxStaticText(box, wxID_ANY, "Macros : {DOCNAME}{#}-{#5}{Y}{M}{D}{H}{m}{S}\n{Y2}{M2}{D2}{H2}{m2}{S2}"),
             0, wxALL, 3);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(group, 0, wxEXPAND | wxALL, 4);
  SetSizerAndFit(top);
  (initial.default_format ? default_radio_ : user_radio_)->SetValue(true);

  // Bound after the initial values are set, so building the panel reports nothing; an empty
  // callback is allowed.
  const auto report = [this](wxCommandEvent&) {
    if (changed_) changed_();
  };
  default_radio_->Bind(wxEVT_RADIOBUTTON, report);
  user_radio_->Bind(wxEVT_RADIOBUTTON, report);
  next_edit_->Bind(wxEVT_TEXT, report);
  pattern_edit_->Bind(wxEVT_TEXT, report);
}

// Not const, because a valid counter replaces last_next_. Starting from 7, clearing the box still
// yields 7 and typing 12 yields 12; text beyond INT_MAX is ignored like an empty box.
file_naming_choice naming_panel::choice() {
  long next = 0;
  if (next_edit_->GetValue().ToLong(&next) && next >= 0 && next <= INT_MAX) last_next_ = static_cast<std::int32_t>(next);
  return {default_radio_->GetValue(), pattern_edit_->GetValue().utf8_string(), last_next_};
}
