#pragma once
// "Font": face, style and size of the selection, each of which may be mixed there; a
// mixed attribute shows no choice and is left alone unless the user picks one.
#include <cstdint>
#include <string>

#include <wx/dialog.h>

class wxListBox;

struct font_selection {
  std::string face;
  std::int32_t style = 0;  // 0 plain, 1 bold, 2 italic, 3 bold italic
  std::int32_t points = 12;
  bool face_mixed = false;
  bool style_mixed = false;
  bool size_mixed = false;
};

class font_dialog : public wxDialog {
 public:
  font_dialog(wxWindow* parent, const font_selection& current);
  // After OK: what was chosen (an attribute with no choice stays as it is).
  bool face_chosen() const { return face_chosen_; }
  bool style_chosen() const { return style_chosen_; }
  bool size_chosen() const { return size_chosen_; }
  std::string face() const;
  std::int32_t style() const;
  std::int32_t size() const { return size_; }
  wxListBox* faces() const { return faces_; }
  wxListBox* styles() const { return styles_; }
  wxListBox* sizes() const { return sizes_; }

 private:
  void accept();
  wxListBox* faces_ = nullptr;
  wxListBox* styles_ = nullptr;
  wxListBox* sizes_ = nullptr;
  bool face_mixed_;
  bool style_mixed_;
  bool size_mixed_;
  bool face_chosen_ = false;
  bool style_chosen_ = false;
  bool size_chosen_ = false;
  std::int32_t size_ = 0;
};

// The command: the dialog over the active document's selection, then the chosen
// attributes applied to it.
void run_font_dialog(wxWindow* parent);
