#pragma once
// The main tool bar: the boxes of the current location (font name, style, size,
// style set) in front of the buttons of tool bar resource 128 (129 in an OLE launch).
#include <cstdint>

#include <wx/aui/auibar.h>

class HFontComboBox;
class wxChoice;
class wxComboBox;

class CEditBar : public wxAuiToolBar {
 public:
  CEditBar(wxWindow* parent, bool ole_launch);

  HFontComboBox* font_box() const { return font_; }
  wxComboBox* size_box() const { return size_; }
  wxChoice* style_box() const { return style_; }
  wxComboBox* style_set_box() const { return style_set_; }

  static constexpr const char* k_style_set_fixed[] = {"User Setting", "Default Setting", "Factory Setting",
                                                       "StyleSet dialog...", "-----------------------------"};

 private:
  HFontComboBox* font_ = nullptr;
  wxComboBox* size_ = nullptr;
  wxChoice* style_ = nullptr;
  wxComboBox* style_set_ = nullptr;
};
