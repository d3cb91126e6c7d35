#pragma once
// "Fence Types": the left and right symbols of a fence, for a new fence or the one at
// the caret, with "Symmetrical", "Change the current Fence" and "Fence Height...".
#include <cstdint>

#include <wx/dialog.h>

#include "app/core/dialogs/fence_choices.h"
#include "editor/edit_dialogs.h"

class ceq;
class ceqn_editor;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;

class fence_types_dialog : public wxDialog {
 public:
  fence_types_dialog(wxWindow* parent, ceqn_editor& editor, bool change_mode);
  // After OK: the glyph subtypes, the height level and "Change the current Fence".
  fence_type_choice result() const;
  const fence_sides& sides() const { return sides_; }

  void click_left(std::int32_t entry);
  void click_right(std::int32_t entry);
  void set_symmetrical(bool on);
  wxCheckBox* change_box() const { return change_; }

 private:
  void show_sides();
  void label_height_button();
  void on_ok();

  ceqn_editor& editor_;
  ceq* fence_ = nullptr;
  std::int32_t found_level_ = 0;
  std::int32_t level_ = 0;
  fence_sides sides_;
  wxRadioButton* left_[k_fence_entries] = {};
  wxRadioButton* right_[k_fence_entries] = {};
  wxCheckBox* symmetrical_ = nullptr;
  wxCheckBox* change_ = nullptr;
  wxButton* height_ = nullptr;
  wxStaticText* preview_ = nullptr;
};
