#pragma once
// A drop-down list placed on a pane of the status bar: the zoom box. Always drawn
// raised; its list drops down two rows more than it holds, within the screen.
#include <cstdint>

#include "ui/bars/HFlatComboBox.h"

class wxStatusBar;

class CStatusCombo : public HFlatComboBox {
 public:
  // Creates the box on the pane (pane index of the status bar).
  CStatusCombo(wxStatusBar* bar, int pane, wxWindowID id);
  // Moves the box onto its pane again (after the status bar was laid out).
  void FitToPane();

  // The zoom box's entries: the nine presets and the slot for any other percent.
  void fill_zoom_entries();
  // Selects the preset of a percent, or puts "%d%%" into the tenth entry and
  // selects it.
  void show_zoom(std::int32_t percent);
  // The list's height when it drops down now, and the height of one of its rows.
  std::int32_t drop_height() const;
  std::int32_t item_height() const { return GetCharHeight() + 4; }
  void ShowPopup() override;

 protected:
  bool follows_mouse() const override { return false; }
  combo_look idle_look() const override { return combo_look::raised; }
  wxCoord OnMeasureItem(size_t) const override { return item_height(); }

 private:
  wxStatusBar* bar_;
  int pane_;
};
