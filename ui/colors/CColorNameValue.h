#pragma once
// "Edit Color Name & Color Value": a colour's name, model and values,
// separation and overprint, over the dialog state of color_definition.
#include <array>

#include <wx/dialog.h>

#include "ui/colors/color_definition.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class CColorNameValue : public wxDialog {
 public:
  explicit CColorNameValue(wxWindow* parent);
  CColorNameValue(const color_unit_t& entry, wxWindow* parent);
  // The colour as entered (id and tint as they were in `entry`).
  void GetColor(color_unit_t& entry) const { state_.to_entry(entry); }
  color_definition& state() { return state_; }
  // The controls show the state again.
  void show_state();
  wxTextCtrl* value_field(int i) const { return values_[static_cast<std::size_t>(i)]; }
  wxChoice* mode_box() const { return mode_; }
  wxChoice* named_box() const { return named_; }
  wxTextCtrl* name_field() const { return name_; }
  wxCheckBox* auto_name_box() const { return auto_name_; }

 private:
  void build();
  void on_value(int field);
  color_definition state_;
  wxTextCtrl* name_ = nullptr;
  wxCheckBox* auto_name_ = nullptr;
  wxChoice* mode_ = nullptr;
  wxChoice* named_ = nullptr;
  wxStaticText* note_ = nullptr;
  std::array<wxStaticText*, 4> labels_{};
  std::array<wxTextCtrl*, 4> values_{};
  std::array<wxStaticText*, 4> units_{};
  wxWindow* preview_ = nullptr;
  wxRadioButton* process_ = nullptr;
  wxRadioButton* spot_ = nullptr;
  std::array<wxRadioButton*, 3> overprint_{};
  bool showing_ = false;
};
