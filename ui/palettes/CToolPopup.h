#pragma once
// The pop-up of a palette group: the group's picture in a raised frame below its
// button. A click inserts the item under the pointer into the active document
// (Alt+click puts it into the user-item row); moving with the button held drags it.
#include <cstdint>

#include <wx/popupwin.h>

#include "ui/palettes/hover_mark.h"
#include "ui/palettes/palette_groups.h"

struct palette_setup;

class CToolPopup : public wxPopupWindow {
 public:
  CToolPopup(wxWindow* owner, palette_setup& setup);

  void SetGroup(palette_kind kind, std::int32_t group);
  // Shows the group's picture with its top-left at the screen point.
  void ShowAt(std::int32_t x, std::int32_t y);
  void HidePopup();
  // The cells' key letters (keyboard access).
  void DrawItemKeys(bool on);
  std::int32_t group() const { return group_; }
  palette_kind kind() const { return kind_; }
  // The item under a client point, -1 when none.
  std::int32_t HitCell(std::int32_t x, std::int32_t y) const;
  // The click on a cell, as a release over it does it.
  void click_cell(std::int32_t item, bool alt);

 private:
  void OnPaint(wxPaintEvent& e);
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnLeave(wxMouseEvent& e);

  palette_setup& setup_;
  palette_kind kind_ = palette_kind::template_items;
  std::int32_t group_ = -1;
  bool pressed_ = false;
  bool dragging_ = false;
  bool item_keys_ = false;
  wxPoint press_;
  hover_mark hover_;
};
