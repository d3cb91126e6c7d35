#pragma once
// "Application-wide Preferences": zoom of new windows, text anti-aliasing, cursor
// order in fractions and the switches of start-up, opening, inserting, deleting and
// suspending. OK writes the profile and the settings in memory.
#include <ctime>

#include <wx/dialog.h>

#include "app/core/dialogs/preference_values.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;

class preference_dialog : public wxDialog {
 public:
  explicit preference_dialog(wxWindow* parent);
  // The values the controls hold.
  preference_values values() const;
  void show(const preference_values& v);
  void factory_setting() { show(preference_values::factory()); }
  wxCheckBox* confirm_delete_box() const { return confirm_delete_; }

 private:
  wxChoice* zoom_ = nullptr;
  wxCheckBox* anti_aliasing_ = nullptr;
  wxRadioButton* western_ = nullptr;
  wxRadioButton* eastern_ = nullptr;
  wxCheckBox* keep_selection_ = nullptr;
  wxCheckBox* confirm_delete_ = nullptr;
  wxCheckBox* alert_format_ = nullptr;
  wxCheckBox* missing_fonts_ = nullptr;
  wxCheckBox* auto_save_ = nullptr;
  wxCheckBox* auto_recover_ = nullptr;
  wxCheckBox* updates_ = nullptr;
};
