/*
 * Draws a strip of 18 group buttons and runs the one pop-up window they share. The left button and
 * motion handlers find the button under the pointer, pass it or the event time to logic_ and carry
 * out the effect that comes back: open_group fills and places the pop-up, HidePopup takes it down.
 * OnPaint reads the open group from logic_, so the strip is refreshed after such a change. Tearing
 * off goes past logic_ to the main frame.
 */
#include "ui/palettes/CToolPalette.h"

#include <wx/dcbuffer.h>

#include "app/main_frame_interface.h"
#include "app/window_accessors.h"
#include "ui/bars/COccupiedBar.h"
#include "ui/palettes/CToolPopup.h"
#include "ui/palettes/frame_drawing.h"
#include "ui/palettes/palette_setup.h"
#include "ui/palettes/picture_bitmap.h"

CToolPalette::CToolPalette(wxWindow* parent, wxWindowID id, palette_kind kind, palette_setup& setup)
    : wxWindow(parent, id), kind_(kind), setup_(setup) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  popup_ = new CToolPopup(this, setup_);
  Bind(wxEVT_PAINT, &CToolPalette::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CToolPalette::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CToolPalette::OnLeftUp, this);
  Bind(wxEVT_RIGHT_DOWN, &CToolPalette::OnRightDown, this);
  Bind(wxEVT_RIGHT_UP, &CToolPalette::OnRightUp, this);
  Bind(wxEVT_MOTION, &CToolPalette::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CToolPalette::OnLeave, this);
  SetMinSize(preferred_size());
}

CToolPalette::~CToolPalette() { popup_->Destroy(); }

wxSize CToolPalette::preferred_size() const {
  const palette_geometry g = setup_.docked();
  if (g.mode == palette_mode::scaled) {
    const pal_size s = g.strip_preferred_size();
    return {s.width, s.height};
  }
  // The cast drops the fraction: a z of 1.5 gives 922 by 66.
  return {static_cast<int>(615 * g.z), static_cast<int>(44 * g.z)};
}

std::int32_t CToolPalette::buttons_per_row() const {
  const auto* bar = dynamic_cast<const COccupiedBar*>(GetParent());
  // The width matters only when the direct parent is a floating COccupiedBar; under any other
  // parent the strip stays one row of 18.
  if (bar == nullptr || bar->dock() != dock_side::floating) return 18;
  return setup_.docked().strip_buttons_per_row(GetClientSize().x);
}

int CToolPalette::height_for_width(int width) const {
  const palette_geometry g = setup_.docked();
  const std::int32_t per_row = g.strip_buttons_per_row(width);
  // Rounds up so that a partly filled row counts: at 7 per row, (18 + 6) / 7 gives 3 rows. per_row
  // must be at least 1.
  return ((18 + per_row - 1) / per_row) * g.strip_row_height();
}

wxRect CToolPalette::ButtonRect(std::int32_t index) const {
  return to_wx(setup_.docked().button_rect(index, GetClientSize().y, buttons_per_row()));
}

std::int32_t CToolPalette::HitButton(std::int32_t x, std::int32_t y) const {
  for (std::int32_t i = 0; i < 18; ++i) {
    if (ButtonRect(i).Contains(x, y)) return i;
  }
  return -1;
}

void CToolPalette::open_group(std::int32_t group) {
  const wxRect b = ButtonRect(group);
  // GetBottom is the last row inside the rectangle, so the pop-up starts just below the button:
  // one at y 4 with height 40 ends at 43, and the pop-up goes to 44.
  const wxPoint at = ClientToScreen(wxPoint(b.GetLeft(), b.GetBottom() + 1));
  popup_->SetGroup(kind_, group);
  popup_->ShowAt(at.x, at.y);
  Refresh();
}

bool CToolPalette::OpenPopupAt(std::int32_t x, std::int32_t y) {
  const std::int32_t hit = HitButton(x, y);
  // The group already open counts as a failure too, so true means that this call opened a pop-up;
  // OpenPopupByKey relies on that before it turns on the item letters.
  if (hit < 0 || hit == logic_.open_group()) return false;
  const auto e = logic_.open(hit);
  if (e.open >= 0) open_group(e.open);
  return e.open >= 0;
}

bool CToolPalette::OpenPopupByKey(std::int32_t x, std::int32_t y) {
  if (!OpenPopupAt(x, y)) return false;
  popup_->DrawItemKeys(true);
  return true;
}

void CToolPalette::ClosePopup() {
  // This close doesn't come from an effect of logic_, so logic_ has to be told; OnPaint takes the
  // sunken button from it.
  logic_.closed();
  popup_->HidePopup();
  hover_ = {};
  Refresh();
}

void CToolPalette::ShowKeyLetters(bool on) {
  key_letters_ = on;
  Refresh();
  // Refresh only queues a repaint; Update carries it out now, so the letters appear or vanish
  // without waiting for the event loop.
  Update();
}

void CToolPalette::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  draw_face(dc, wxRect(GetClientSize()));
  const palette_geometry g = setup_.docked();
  const float scale = g.mode == palette_mode::zoom ? g.z : 1.0f;
  for (std::int32_t i = 0; i < 18; ++i) {
    const wxRect b = ButtonRect(i);
    // The picture goes in first, one pixel from the button's corner, so the frame and the key
    // letter end up on top of it.
    dc.DrawBitmap(bitmap_of(setup_.pictures.button_picture(g, kind_, i), scale), b.x + 1, b.y + 1);
    // Sunken wins over raised: the open group and a right-pressed button keep the sunken frame
    // while the pointer is over them.
    if (i == logic_.open_group() || i == right_pressed_) {
      draw_sunken_frame(dc, b);
    } else if (i == hover_.node) {
      draw_raised_frame(dc, b, wxSYS_COLOUR_BTNHIGHLIGHT);
    }
    if (key_letters_) {
      // Both key strings are indexed by button, so each needs at least 18 letters in button order.
      const char* keys = kind_ == palette_kind::template_items ? k_template_keys : k_symbol_keys;
      draw_key_letter(dc, to_wx(g.button_key_box(g.button_rect(i, GetClientSize().y, buttons_per_row()))), keys[i],
                      g.mode == palette_mode::scaled ? g.m.factor : g.z);
    }
  }
}

void CToolPalette::OnLeftDown(wxMouseEvent& e) {
  // Every other palette's pop-up closes first.
  hide_palette_popups(kind_ == palette_kind::template_items ? 254 : 253);
  // A Ctrl press returns here whether or not it hits a button, so logic_ never sees it as a press.
  if (e.ControlDown()) {
    if (const std::int32_t hit = HitButton(e.GetX(), e.GetY()); hit >= 0) tear_off(hit);
    return;
  }
  // A press and its release are timed as the user made them: handled on a busy
  // machine, a quick click came in later than the press rule's hold.
  const auto effect = logic_.press(HitButton(e.GetX(), e.GetY()), static_cast<std::uint32_t>(e.GetTimestamp()));
  hover_ = {};
  // Closing comes before opening, so an effect that asks for both ends with the new group showing.
  if (effect.close) {
    popup_->HidePopup();
    Refresh();
  }
  if (effect.open >= 0) open_group(effect.open);
}

void CToolPalette::OnLeftUp(wxMouseEvent& e) {
  if (logic_.release(static_cast<std::uint32_t>(e.GetTimestamp())).close) {
    popup_->HidePopup();
    Refresh();
  }
}

void CToolPalette::OnMotion(wxMouseEvent& e) {
  const std::int32_t hit = HitButton(e.GetX(), e.GetY());
  // Motion reaches logic_ only while a pop-up is open: moving along the strip can switch groups
  // but can't open the first one.
  if (logic_.popup_open()) {
    const auto effect = logic_.move(hit);
    if (effect.open >= 0) open_group(effect.open);
  }
  if (hover_changed(hover_, hit)) Refresh();
}

void CToolPalette::OnLeave(wxMouseEvent&) {
  if (hover_.node >= 0) {
    hover_ = {};
    Refresh();
  }
}

void CToolPalette::OnRightDown(wxMouseEvent& e) {
  right_pressed_ = HitButton(e.GetX(), e.GetY());
  Refresh();
}

void CToolPalette::OnRightUp(wxMouseEvent& e) {
  const std::int32_t hit = HitButton(e.GetX(), e.GetY());
  // The pressed button only decides which one is drawn sunken; the group torn off is the one under
  // the release, and a release off the buttons tears off nothing.
  right_pressed_ = -1;
  Refresh();
  if (hit >= 0) tear_off(hit);
}

void CToolPalette::tear_off(std::int32_t group) {
  const wxRect b = ButtonRect(group);
  const wxPoint at = ClientToScreen(wxPoint(b.GetLeft(), b.GetBottom() + 1));
  // The window is asked for at the point where the group's pop-up would open. Without a main frame
  // nothing is torn off, but the pop-ups are still hidden.
  if (main_frame_interface* f = get_main_frame()) f->TearOffPalette(static_cast<std::int32_t>(kind_), group, at.x, at.y);
  hide_palette_popups(255);
}
