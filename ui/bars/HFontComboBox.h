#pragma once
// The font-name box of the edit bar: every installed family, marked TrueType or
// other, with the six fonts chosen last on top (newest first, a double line
// under them). Typing completes a family's name; a name no family has is cleared
// when the list closes.
#include "ui/bars/HFlatComboBox.h"
#include "ui/bars/font_list.h"

class CTipWnd;

class HFontComboBox : public HFlatComboBox {
 public:
  HFontComboBox(wxWindow* parent, wxWindowID id, font_list fonts);

  // Selects the first entry that begins with the face (two blanks for none).
  void SelectFontName(const std::string& face);
  // The chosen family (the selection's text).
  std::string chosen() const;
  const font_list& fonts() const { return fonts_; }
  // The list closed on a choice: the recent fonts move.
  void on_close_up();

 private:
  void refill(const std::string& select);
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t) const override { return 15; }

  font_list fonts_;
  CTipWnd* tip_ = nullptr;
};
