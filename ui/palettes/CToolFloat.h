#pragma once
// The content of a tear-off window: one group's picture, whose cells act as the
// pop-up's do (click inserts, Alt+click adds a user item, a move with the
// button held drags the item).
#include <cstdint>

#include <wx/window.h>

#include "ui/palettes/hover_mark.h"
#include "ui/palettes/palette_groups.h"

struct palette_setup;

class CToolFloat : public wxWindow {
 public:
  CToolFloat(wxWindow* parent, palette_kind kind, std::int32_t group, palette_setup& setup);
  palette_kind kind() const { return kind_; }
  std::int32_t group() const { return group_; }
  // The picture's size (the window's size).
  wxSize picture_size() const;
  std::int32_t HitCell(std::int32_t x, std::int32_t y) const;
  void click_cell(std::int32_t item, bool alt);

 private:
  void OnPaint(wxPaintEvent& e);
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);

  palette_kind kind_;
  std::int32_t group_;
  palette_setup& setup_;
  bool pressed_ = false, dragging_ = false;
  wxPoint press_;
  hover_mark hover_;
};
