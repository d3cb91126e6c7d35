#pragma once
// The main tool bar: the boxes of the current location (font name, style, size,
// style set) in front of the buttons of tool bar resource 128 (129 in an OLE launch).
#include <cstdint>

#include <wx/aui/auibar.h>

class HFontComboBox;
class HFlatComboBox;
class CStyleComboBox;
class CStyleSetComboBox;

class CEditBar : public wxAuiToolBar {
 public:
  CEditBar(wxWindow* parent, bool ole_launch);

  HFontComboBox* font_box() const { return font_; }
  HFlatComboBox* size_box() const { return size_; }
  CStyleComboBox* style_box() const { return style_; }
  CStyleSetComboBox* style_set_box() const { return style_set_; }

  static constexpr const char* k_style_set_fixed[] = {"User Setting", "Default Setting", "Factory Setting",
                                                       "StyleSet dialog...", "-----------------------------"};
  // Widths of the boxes, in the order they stand.
  static constexpr int k_font_width = 150, k_style_width = 80, k_size_width = 60, k_style_set_width = 125;

 private:
  HFontComboBox* font_ = nullptr;
  HFlatComboBox* size_ = nullptr;
  CStyleComboBox* style_ = nullptr;
  CStyleSetComboBox* style_set_ = nullptr;
};
