#pragma once
// The docking bars that hold one palette each: the template palette, the symbol
// palette and the user-item row. The bar is as thick as its palette plus its
// frame; the palette lies past the grip line (item_bar_content), and a bar
// whose size changes closes the palettes' open pop-ups.
#include <cstdint>
#include <functional>

#include "ui/bars/COccupiedBar.h"

class CToolPalette;
class CUserItemPalette;
struct palette_setup;

class CItemDialogBar : public COccupiedBar {
 public:
  wxWindow* content() const { return content_; }
  // The bar's sizes from its palette's preferred size, after that changed (a
  // new palette size): the palette lying docked has exactly that size.
  void RefreshSize();

 protected:
  CItemDialogBar(wxWindow* parent, const wxString& title);
  // Takes the palette the derived bar made, and how to ask it its preferred size
  // and, where it wraps while floating, the height it needs at a width.
  void hold(wxWindow* content, std::function<wxSize()> preferred, std::function<int(int)> height_for_width = {});

 private:
  void place_content() override;

  wxWindow* content_ = nullptr;
  std::function<wxSize()> preferred_;
  std::function<int(int)> height_for_width_;
  wxSize placed_;
};

class CTemplateItemDialogBar : public CItemDialogBar {
 public:
  CTemplateItemDialogBar(wxWindow* parent, palette_setup& setup);
  CToolPalette* palette() const { return palette_; }

 private:
  CToolPalette* palette_;
};

class CSymbolItemDialogBar : public CItemDialogBar {
 public:
  CSymbolItemDialogBar(wxWindow* parent, palette_setup& setup);
  CToolPalette* palette() const { return palette_; }

 private:
  CToolPalette* palette_;
};

class CUserItemDialogBar : public CItemDialogBar {
 public:
  CUserItemDialogBar(wxWindow* parent, palette_setup& setup);
  CUserItemPalette* palette() const { return palette_; }

 private:
  CUserItemPalette* palette_;
};
