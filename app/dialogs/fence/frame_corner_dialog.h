#pragma once
// "Frame Types and Corner Options": one of the 37 frame styles of the box template,
// for a new box or the one at the caret.
#include <cstdint>

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioButton;

class frame_corner_dialog : public wxDialog {
 public:
  static constexpr std::int32_t k_codes = 37;
  // A code above 36 shows as 0; without a box at the caret the change box is disabled.
  frame_corner_dialog(wxWindow* parent, std::int32_t code, bool change_allowed);
  std::int32_t code() const;
  bool change_current() const;
  void select(std::int32_t code);

 private:
  wxRadioButton* radios_[k_codes] = {};
  wxCheckBox* change_ = nullptr;
};
