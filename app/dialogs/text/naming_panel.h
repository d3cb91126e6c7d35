#pragma once
// The "File name format" panel below the Save dialog: "Default format" or "User
// defined format" with a pattern of macros and the next value of its counter.
// Every change of its controls is reported, so that the dialog can propose the
// new name at once.
#include <functional>

#include <wx/panel.h>

#include "app/core/dialogs/file_name_pattern.h"

class wxRadioButton;
class wxTextCtrl;

class naming_panel : public wxPanel {
 public:
  naming_panel(wxWindow* parent, const file_naming_choice& initial, std::function<void()> changed);

  // The controls' values; a next value that is no number keeps the last one read.
  file_naming_choice choice();

  wxRadioButton* default_radio() const { return default_radio_; }
  wxRadioButton* user_radio() const { return user_radio_; }
  wxTextCtrl* next_edit() const { return next_edit_; }
  wxTextCtrl* pattern_edit() const { return pattern_edit_; }

 private:
  std::function<void()> changed_;
  std::int32_t last_next_;
  wxRadioButton* default_radio_ = nullptr;
  wxRadioButton* user_radio_ = nullptr;
  wxTextCtrl* next_edit_ = nullptr;
  wxTextCtrl* pattern_edit_ = nullptr;
};
