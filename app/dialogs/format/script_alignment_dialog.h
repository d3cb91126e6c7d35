#pragma once
// "Sub/Superscript box alignment": six alignments for one of three script box sizes,
// the last with a shift in percent; defaults per box size in the profile.
#include <cstdint>
#include <functional>

#include <wx/dialog.h>

class wxRadioButton;
class wxTextCtrl;
class wxChoice;

class script_alignment_dialog : public wxDialog {
 public:
  // `apply(code, shift)` previews on the document.
  script_alignment_dialog(wxWindow* parent, std::int32_t box_kind, std::int32_t code, std::int32_t shift,
                          std::function<void(std::int32_t, std::int32_t)> apply);
  std::int32_t code() const { return code_; }
  std::int32_t shift() const { return shift_; }

  void select(std::int32_t code);
  void factory_setting();
  void use_default();
  void make_default();
  void preview();
  wxTextCtrl* shift_edit() const { return shift_edit_; }

 private:
  void read_shift();
  void enable_shift();

  std::int32_t kind_;
  std::int32_t code_;
  std::int32_t shift_;
  std::int32_t opened_code_;
  std::int32_t opened_shift_;
  std::function<void(std::int32_t, std::int32_t)> apply_;
  wxRadioButton* radios_[6] = {};
  wxTextCtrl* shift_edit_ = nullptr;
  wxChoice* unit_ = nullptr;
};
