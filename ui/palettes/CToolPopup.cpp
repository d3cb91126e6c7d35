/*
 * Draws one palette group's picture in a pop-up window and turns mouse actions on its cells into
 * an insertion, a stored user item or a drag. SetGroup picks the group, then ShowAt sizes the
 * window for it and paints. Painting and hit testing both ask setup_ for the docked geometry each
 * time, so the frames drawn and the cells hit agree. The mouse handlers share pressed_, press_ and
 * hover_: a press arms the pop-up, and the next move or release decides between drag and click.
 */
#include "ui/palettes/CToolPopup.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "app/CViewCanvas.h"
#include "app/CVelmorantView.h"
#include "app/window_accessors.h"
#include "platform/notifier.h"
#include "ui/palettes/frame_drawing.h"
#include "ui/palettes/palette_actions.h"
#include "ui/palettes/palette_setup.h"
#include "ui/palettes/picture_bitmap.h"

CToolPopup::CToolPopup(wxWindow* owner, palette_setup& setup) : wxPopupWindow(owner, wxBORDER_NONE), setup_(setup) {
  // wxAutoBufferedPaintDC in OnPaint requires this background style; it also stops a separate
  // erase from flickering before the paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CToolPopup::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CToolPopup::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CToolPopup::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CToolPopup::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CToolPopup::OnLeave, this);
}

// Stores the choice without resizing or repainting, so ShowAt has to follow for the window to fit
// the new group.
void CToolPopup::SetGroup(palette_kind kind, std::int32_t group) {
  kind_ = kind;
  group_ = group;
}

void CToolPopup::ShowAt(std::int32_t x, std::int32_t y) {
  const palette_geometry g = setup_.docked();
  const pal_size picture = g.popup_picture_size(palette_pictures::grid_of(g, kind_, group_).first,
                                                palette_pictures::grid_of(g, kind_, group_).second);
  const pal_size window = g.popup_window_size(picture);
  // Hover and press state may be left over from the previous showing, perhaps for another group,
  // and would frame a wrong cell.
  hover_ = {};
  pressed_ = false;
  SetSize(x, y + 2, window.width, window.height);
  Show();
  Refresh();
  // Update paints at once instead of waiting for the event loop to deliver the paint event.
  Update();
}

void CToolPopup::HidePopup() {
  // Key letters belong to one showing; the next ShowAt starts without them until
  // DrawItemKeys(true).
  item_keys_ = false;
  Hide();
}

void CToolPopup::DrawItemKeys(bool on) {
  item_keys_ = on;
  Refresh();
}

std::int32_t CToolPopup::HitCell(std::int32_t x, std::int32_t y) const {
  if (group_ < 0) return -1;
  const palette_geometry g = setup_.docked();
  const auto [columns, rows] = palette_pictures::grid_of(g, kind_, group_);
  return g.popup_hit(g.popup_picture_size(columns, rows), x, y);
}

void CToolPopup::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  draw_face(dc, wxRect(size));
  draw_raised_frame(dc, wxRect(0, 0, size.x - 1, size.y - 1), wxSYS_COLOUR_BTNHIGHLIGHT);
  if (group_ < 0) return;
  const palette_geometry g = setup_.docked();
  const float scale = g.mode == palette_mode::zoom ? g.z : 1.0f;
  dc.DrawBitmap(bitmap_of(setup_.pictures.group_picture(g, kind_, group_), scale), 3, 2);
  const auto [columns, rows] = palette_pictures::grid_of(g, kind_, group_);
  const pal_size picture = g.popup_picture_size(columns, rows);
  if (hover_.node >= 0) {
    const pal_rect r = g.popup_cell_frame(picture, hover_.node);
    if (pressed_) {
      draw_sunken_frame(dc, to_wx(r));
    } else {
      draw_raised_frame(dc, to_wx(r), wxSYS_COLOUR_BTNHIGHLIGHT);
    }
  }
  if (item_keys_) {
    // Cells after the 36th get no letter: a grid of 8 by 5 has 40 cells, so its last four stay
    // bare.
    for (std::int32_t n = 0; n < columns * rows && n < 36; ++n) {
      draw_key_letter(dc, to_wx(g.popup_key_box(picture, n)), k_item_keys[n], scale * g.m.factor);
    }
  }
}

void CToolPopup::OnLeftDown(wxMouseEvent& e) {
  pressed_ = true;
  press_ = e.GetPosition();
  // The keyboard stays with the equation.
  if (CVelmorantView* view = get_active_view(); view && view->canvas()) view->canvas()->SetFocus();
  hover_.node = HitCell(e.GetX(), e.GetY());
  Refresh();
}

void CToolPopup::OnMotion(wxMouseEvent& e) {
  const std::int32_t cell = HitCell(e.GetX(), e.GetY());
  // dragging_ keeps a move that arrives while start_item_drag is running from starting a second
  // drag.
  if (pressed_ && !dragging_ && e.LeftIsDown() && e.GetPosition() != press_ && cell >= 0) {
    // No drag threshold: one pixel starts the drag.
    dragging_ = true;
    if (!start_item_drag(this, {static_cast<std::int32_t>(kind_), group_, cell})) {
      vq::platform::get_notifier().show_ok("Could not register Velmorant equation to the Clipboard.",
                                           vq::platform::message_style::warning);
    }
    // Clearing pressed_ makes OnLeftUp ignore a release that comes after the drag, so the dragged
    // item is not inserted as well.
    dragging_ = pressed_ = false;
    return;
  }
  if (hover_changed(hover_, cell)) Refresh();
}

// The cell under the release counts, not the one under the press: pressing on cell 2 and releasing
// on cell 5 without an intervening drag would take cell 5.
void CToolPopup::OnLeftUp(wxMouseEvent& e) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  const std::int32_t cell = HitCell(e.GetX(), e.GetY());
  if (!was_pressed || cell < 0) return;
  click_cell(cell, e.AltDown());
}

void CToolPopup::click_cell(std::int32_t item, bool alt) {
  const palette_item record{static_cast<std::int32_t>(kind_), group_, item};
  if (alt) {
    add_user_item(record);
  } else {
    insert_palette_item(record);
  }
  hide_palette_popups(255);
}

void CToolPopup::OnLeave(wxMouseEvent&) {
  // While the button is held the frame stays, so the pressed cell keeps its mark when the pointer
  // leaves.
  if (hover_.node >= 0 && !pressed_) {
    hover_ = {};
    Refresh();
  }
}
