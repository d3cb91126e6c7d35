#pragma once
// The tab bar: the template palette and the symbol palette in one bar, one behind
// the other under the tabs "Template" and "Symbol".
#include "ui/bars/COccupiedBar.h"

class CToolPalette;
class CToolTab;
struct palette_setup;

class CTabDialogBar : public COccupiedBar {
 public:
  CTabDialogBar(wxWindow* parent, palette_setup& setup);

  CToolTab* tabs() const { return tabs_; }
  CToolPalette* template_palette() const { return templates_; }
  CToolPalette* symbol_palette() const { return symbols_; }

 private:
  void place_content() override;

  CToolPalette* templates_ = nullptr;
  CToolPalette* symbols_ = nullptr;
  CToolTab* tabs_ = nullptr;
};
