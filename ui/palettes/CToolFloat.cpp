/*
 * Shows one palette group's picture as a window and turns the mouse into item actions. Sizing,
 * painting and hit testing each fetch the tear-off geometry from the shared setup when they need
 * it, so frames and hits follow the same cell layout as the picture. A press records its point and
 * cell; after that either a move starts a drag, which ends the press, or the release inserts the
 * item under the pointer or, with Alt, adds it to the user items.
 */
#include "ui/palettes/CToolFloat.h"

#include <wx/dcbuffer.h>

#include "app/window_accessors.h"
#include "platform/notifier.h"
#include "ui/palettes/frame_drawing.h"
#include "ui/palettes/palette_actions.h"
#include "ui/palettes/palette_setup.h"
#include "ui/palettes/picture_bitmap.h"

CToolFloat::CToolFloat(wxWindow* parent, palette_kind kind, std::int32_t group, palette_setup& setup)
    : wxWindow(parent, wxID_ANY), kind_(kind), group_(group), setup_(setup) {
  // wxAutoBufferedPaintDC in OnPaint needs this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(picture_size());
  SetSize(picture_size());
  Bind(wxEVT_PAINT, &CToolFloat::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CToolFloat::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CToolFloat::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CToolFloat::OnMotion, this);
}

wxSize CToolFloat::picture_size() const {
  const palette_geometry g = setup_.tear_off();
  const auto [columns, rows] = palette_pictures::grid_of(g, kind_, group_);
  const pal_size p = g.float_picture_size(g.popup_picture_size(columns, rows));
  return {p.width, p.height};
}

std::int32_t CToolFloat::HitCell(std::int32_t x, std::int32_t y) const {
  const palette_geometry g = setup_.tear_off();
  const auto [columns, rows] = palette_pictures::grid_of(g, kind_, group_);
  return g.float_hit(g.popup_picture_size(columns, rows), x, y);
}

void CToolFloat::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  draw_face(dc, wxRect(GetClientSize()));
  const palette_geometry g = setup_.tear_off();
  dc.DrawBitmap(bitmap_of(setup_.pictures.group_picture(g, kind_, group_),
                          g.mode == palette_mode::zoom ? g.z : 1.0f),
                0, 0);
  if (hover_.node >= 0) {
    const auto [columns, rows] = palette_pictures::grid_of(g, kind_, group_);
    const wxRect r = to_wx(g.float_cell_frame(g.popup_picture_size(columns, rows), hover_.node));
    if (pressed_) {
      draw_sunken_frame(dc, r);
    } else {
      draw_raised_frame(dc, r, wxSYS_COLOUR_BTNFACE);
    }
  }
}

void CToolFloat::OnLeftDown(wxMouseEvent& e) {
  hide_palette_popups(255);
  pressed_ = true;
  press_ = e.GetPosition();
  // Sets the hover mark to the pressed cell, so OnPaint can draw it sunken even when no motion
  // came before the press.
  hover_.node = HitCell(e.GetX(), e.GetY());
  Refresh();
}

void CToolFloat::OnMotion(wxMouseEvent& e) {
  const std::int32_t cell = HitCell(e.GetX(), e.GetY());
  // A move of one pixel is enough to start a drag, and the item dragged is the one under the
  // pointer now, not the one first pressed.
  if (pressed_ && !dragging_ && e.LeftIsDown() && e.GetPosition() != press_ && cell >= 0) {
    dragging_ = true;
    if (!start_item_drag(this, {static_cast<std::int32_t>(kind_), group_, cell})) {
      vq::platform::get_notifier().show_ok("Could not register Velmorant equation to the Clipboard.",
                                           vq::platform::message_style::warning);
    }
    // With the press ended here, a release that arrives after the drag doesn't click a cell as
    // well.
    dragging_ = pressed_ = false;
    return;
  }
  if (hover_changed(hover_, cell)) Refresh();
}

void CToolFloat::OnLeftUp(wxMouseEvent& e) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  const std::int32_t cell = HitCell(e.GetX(), e.GetY());
  Refresh();
  if (was_pressed && cell >= 0) click_cell(cell, e.AltDown());
}

void CToolFloat::click_cell(std::int32_t item, bool alt) {
  const palette_item record{static_cast<std::int32_t>(kind_), group_, item};
  if (alt) {
    add_user_item(record);
  } else {
    insert_palette_item(record);
  }
}
