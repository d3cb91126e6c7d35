/*
 * Turns window events into operations on the equation and shows the result. Keys pass through a
 * view_key_dispatcher, which calls back into the canvas as its host; mouse events become clicks
 * and drags on the document's editor port. Drawing goes into the backing image, present
 * invalidates the damaged part of the window, and OnPaint copies the image there. Mouse positions
 * lose the margin and gain the scroll origin before they reach the editor. The button flags, the
 * mouse capture and the scroll timer together carry a press through dragging and scrolling to its
 * release.
 */
#include "app/CViewCanvas.h"

#include <algorithm>
#include <optional>
#include <string>

#include <cairo.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/main_frame_interface.h"
#include "app/ui_clock.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "app/wx_menu_builder.h"
#include "app/equation_drag.h"
#include "app/native_selection_text.h"
#include "app/view_drop_target.h"
#include "app/dialogs/text/local_input_dialog.h"
#include "app/core/document/CVelmorantDoc.h"
#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "platform/notifier.h"
#include "platform/wx/scroll_bar_room.h"
#include "platform/wx/wx_key_state.h"

namespace {

// Both timers report to the same window, so these ids are what lets each Bind pick its own
// handler.
constexpr int k_caret_timer = 2;
constexpr int k_scroll_timer = 3;
constexpr std::int32_t k_margin = CVelmorantView::k_margin;

// Returns 0 for a key without a mapping. Numpad keys give the same result as their main-block
// twins.
std::int32_t virtual_key_of_wx(int code) {
  switch (code) {
    case WXK_BACK: return vk::back;
    case WXK_TAB: return vk::tab;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return vk::enter;
    case WXK_ESCAPE: return vk::escape;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: return vk::del;
    case WXK_INSERT: case WXK_NUMPAD_INSERT: return vk::insert;
    case WXK_SHIFT: return vk::shift;
    case WXK_CONTROL: return vk::control;
    case WXK_ALT: return vk::alt;
    case WXK_WINDOWS_LEFT: return vk::lwin;
    case WXK_WINDOWS_RIGHT: return vk::rwin;
    case WXK_WINDOWS_MENU: case WXK_MENU: return vk::apps;
    case WXK_LEFT: case WXK_NUMPAD_LEFT: return vk::left;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return vk::right;
    case WXK_UP: case WXK_NUMPAD_UP: return vk::up;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: return vk::down;
    case WXK_HOME: case WXK_NUMPAD_HOME: return vk::home;
    case WXK_END: case WXK_NUMPAD_END: return vk::end;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: return vk::prior;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: return vk::next;
    default: break;
  }
  // The function keys are consecutive on both sides: WXK_F5 gives 0x70 + 4 = 0x74.
  if (code >= WXK_F1 && code <= WXK_F12) return 0x70 + code - WXK_F1;
  // Space (32) is left out and yields 0; it reaches the equation as a character through OnChar.
  if (code > 32 && code < 127) return virtual_key_of_char(code);
  return 0;
}

}  // namespace

CViewCanvas::CViewCanvas(wxWindow* parent, CVelmorantView* view)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      view_(view),
      keys_(std::make_unique<view_key_dispatcher>(view->document()->port(), *this)),
      caret_timer_(this, k_caret_timer),
      scroll_timer_(this, k_scroll_timer) {
  // The background is not erased before painting, which avoids flicker; OnPaint covers the client
  // area with the backing image.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CViewCanvas::OnPaint, this);
  Bind(wxEVT_SIZE, &CViewCanvas::OnSize, this);
  for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    Bind(type, &CViewCanvas::OnScroll, this);
  }
  Bind(wxEVT_KEY_DOWN, &CViewCanvas::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CViewCanvas::OnChar, this);
  Bind(wxEVT_KEY_UP, &CViewCanvas::OnKeyUp, this);
  Bind(wxEVT_LEFT_DOWN, &CViewCanvas::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CViewCanvas::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CViewCanvas::OnLeftDClick, this);
  Bind(wxEVT_MOTION, &CViewCanvas::OnMotion, this);
  Bind(wxEVT_RIGHT_UP, &CViewCanvas::OnRightUp, this);
  // Swallows the event so that it does not travel on to the parent windows; the menu is opened by
  // OnRightUp.
  Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
  Bind(wxEVT_MOUSEWHEEL, &CViewCanvas::OnWheel, this);
  Bind(wxEVT_SET_FOCUS, &CViewCanvas::OnSetFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CViewCanvas::OnKillFocus, this);
  Bind(wxEVT_TIMER, &CViewCanvas::OnCaretTimer, this, k_caret_timer);
  Bind(wxEVT_TIMER, &CViewCanvas::OnScrollTimer, this, k_scroll_timer);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CViewCanvas::OnCaptureLost, this);
  // The window takes ownership of the drop target and deletes it.
  SetDropTarget(new view_drop_target(this));
}

CViewCanvas::~CViewCanvas() {
  caret_timer_.Stop();
  scroll_timer_.Stop();
  // wxWidgets does not allow a window to be destroyed while it holds the mouse capture.
  if (HasCapture()) ReleaseMouse();
}

void CViewCanvas::OnConversionModeChanged(std::int32_t mode) {
  constexpr std::int32_t k_native_mode = 1;
  CVelmorantDocument* doc = view_->document();
  // Only a switch to mode 1 opens the input dialog, and cancelling it leaves the document
  // untouched.
  if (mode != k_native_mode || !doc) return;
  local_input_dialog dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  std::u32string text;
  for (const wxUniChar c : dialog.edit()->GetValue()) text += static_cast<char32_t>(c.GetValue());
  enter_local_text(doc->port(), text);
  doc->core().RefreshViews(nullptr, false, true, true, false);
  doc->sync_modified();
}

void CViewCanvas::present() {
  // Only what was painted on the backing image since the last time (a
  // keystroke changes a few glyphs and the caret); all of it when not known.
  const std::optional<vq::platform::irect> painted = backing_ ? backing_->damage() : std::nullopt;
  if (!painted) {
    Refresh(false);
  } else if (!painted->empty()) {
    RefreshRect(wxRect(painted->left, painted->top, painted->right - painted->left, painted->bottom - painted->top),
                false);
  }
  // Reset once the rectangle has been handed on, so that the next call covers only what is painted
  // after this one. An empty rectangle invalidates nothing.
  if (backing_) backing_->reset_damage();
  // Paints the invalidated area now rather than at the next turn of the event loop, so caret and
  // typing show without delay.
  Update();
}

void CViewCanvas::OnPaint(wxPaintEvent&) {
  // Must be created even when there is nothing to copy, because wxWidgets requires a wxPaintDC in
  // every paint handler.
  wxPaintDC dc(this);
  if (!backing_) return;
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  // Relies on a wxGraphicsContext backed by Cairo, whose native context is a cairo_t.
  auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cr) return;
  cairo_save(cr);
  // Copied at (0, 0) without a margin, since the window origin of the view DC already put the
  // margin into the image.
  cairo_set_source_surface(cr, backing_->surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void CViewCanvas::OnSize(wxSizeEvent& e) {
  e.Skip();
  // Comes before GetClientSize because a scroll bar that appears or goes changes the client size
  // measured below.
  vq::platform::show_scroll_bars_that_fit(*this);
  ceqn_editor* ed = view_->editor();
  const wxSize size = GetClientSize();
  if (!ed || size.x <= 0 || size.y <= 0) return;
  ceqn_draw& r = view_->renderer();
  const myrect old = r.view().visible;
  // The backing image is the window: always the client size, white.
  if (!backing_ || backing_->width() != size.x || backing_->height() != size.y) {
    // This destroys the former image, so a dc pointer taken from GetViewDC before a resize must
    // not be used after it.
    backing_ = std::make_unique<vq::platform::cairo_dc>(size.x, size.y);
    r.forget_shown();
  }
  const std::int32_t w = size.x, h = size.y;
  // The size is unchanged and the rendered image still valid, so copying it again is enough.
  if (old.width() == w && old.height() == h && r.valid()) {
    view_->repaint();
    return;
  }
  // The former rectangle has to be saved before visible is overwritten on the next line.
  r.view().last_rendered = old;
  r.view().visible = myrect(0, 0, w, h);
  ed->view_size = mypoint(w, h);
  if (r.resize_images()) {
    view_->update_scroll_bars();
    // Grown: the whole equation is drawn again. Reusing the kept part loses the
    // anti-aliased ink that kept glyphs spill into the areas drawn anew.
    if (ed->root && (w > old.width() || h > old.height())) ed->mark_subtree(ed->root, ceq_flag_drawn, false);
    view_->render_and_repaint();
  }
}

// The thumb is the client size and the range the equation's size, both in pixels; an equation
// smaller than the window leaves nothing to scroll.
void CViewCanvas::set_scroll_bars(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y) {
  const wxSize size = GetClientSize();
  SetScrollbar(wxHORIZONTAL, x, size.x, width);
  SetScrollbar(wxVERTICAL, y, size.y, height);
}

bool CViewCanvas::ScrollBy(std::int32_t dx, std::int32_t dy) {
  ceqn_editor* ed = view_->editor();
  if (!ed) return false;
  const auto clamp = [this](int orient, std::int32_t pos) {
    // The last position still fills the window: range 1000 and thumb 400 give 600, so 550 + 100
    // stops at 600. A range below the thumb gives 0.
    const std::int32_t limit = std::max(0, GetScrollRange(orient) - GetScrollThumb(orient));
    return std::clamp(pos, 0, limit);
  };
  const std::int32_t x = clamp(wxHORIZONTAL, GetScrollPos(wxHORIZONTAL) + dx);
  const std::int32_t y = clamp(wxVERTICAL, GetScrollPos(wxVERTICAL) + dy);
  // Compared with the editor's origin, so a scroll at either end costs no layout or render, and
  // the caller learns that nothing moved.
  if (x == ed->scroll_origin.x && y == ed->scroll_origin.y) return false;
  SetScrollPos(wxHORIZONTAL, x);
  SetScrollPos(wxVERTICAL, y);
  ed->scroll_origin = mypoint(x, y);
  ed->relayout(ed->root);
  view_->render_and_repaint();
  return true;
}

// Works out an absolute target and passes the difference to ScrollBy, whose clamping lets the
// targets here overshoot; the bottom case simply aims at the full range.
void CViewCanvas::OnScroll(wxScrollWinEvent& e) {
  const int orient = e.GetOrientation();
  const std::int32_t page = std::max(1, GetScrollThumb(orient));
  // A line is a tenth of the page: 40 for a page of 400. The lower bound of 1 keeps very small
  // windows scrolling.
  const std::int32_t line = std::max(1, page / 10);
  const std::int32_t pos = GetScrollPos(orient);
  std::int32_t target = pos;
  const wxEventType t = e.GetEventType();
  if (t == wxEVT_SCROLLWIN_LINEUP) target = pos - line;
  else if (t == wxEVT_SCROLLWIN_LINEDOWN) target = pos + line;
  else if (t == wxEVT_SCROLLWIN_PAGEUP) target = pos - page;
  else if (t == wxEVT_SCROLLWIN_PAGEDOWN) target = pos + page;
  else if (t == wxEVT_SCROLLWIN_TOP) target = 0;
  else if (t == wxEVT_SCROLLWIN_BOTTOM) target = GetScrollRange(orient);
  else target = e.GetPosition();
  if (orient == wxHORIZONTAL) {
    ScrollBy(target - pos, 0);
  } else {
    ScrollBy(0, target - pos);
  }
}

key_press CViewCanvas::key_of(const wxKeyEvent& e) const {
  key_press k;
  k.key = virtual_key_of_wx(e.GetKeyCode());
  k.shift = e.ShiftDown();
  // On macOS ControlDown means the Command key and RawControlDown the Control key; either counts
  // as Ctrl here.
  k.ctrl = e.RawControlDown() || e.ControlDown();
  k.alt = e.AltDown();
  // wxKeyEvent has no modifier for the menu key, so its state is tracked by the down and up
  // handlers.
  k.apps = apps_held_;
  return k;
}

void CViewCanvas::OnKeyDown(wxKeyEvent& e) {
  const key_press k = key_of(e);
  if (k.key == vk::apps) {
    apps_held_ = true;
    vq::platform::wx_key_state::set_apps_down(true);
  }
  // The frame's accelerators first: their keys never reach the view.
  if (accelerators_) {
    // Zero means no accelerator matched. On a match the event is not skipped, so no character
    // event follows either.
    if (const std::int32_t command = find_accelerator(*accelerators_, k)) {
      send_command_to_main_frame(command);
      return;
    }
  }
  if (k.key == vk::escape) return;  // consumed by the view
  if (view_key_dispatcher::leaves_to_menu_bar(k)) {
    e.Skip();
    return;
  }
  // Publishes this event's modifiers for as long as the dispatcher runs; the scope ends with the
  // handler.
  const vq::platform::wx_key_state::message_scope modifiers(k.shift, k.ctrl, k.alt);
  keys_->on_key_down(k);
  // Characters follow as their own events (not for keys the view took with Ctrl or Alt).
  if (!k.ctrl && !k.alt) e.Skip();
}

// Handles text input. Ctrl with Alt, which is how AltGr arrives on Windows, stays with the
// equation, while Alt alone is also passed on.
void CViewCanvas::OnChar(wxKeyEvent& e) {
  std::int32_t ch = static_cast<std::int32_t>(e.GetUnicodeKey());
  // Keys that produce no character, such as the arrows, were already dealt with in OnKeyDown.
  if (ch == WXK_NONE) return;
  key_press mods = key_of(e);
  const vq::platform::wx_key_state::message_scope modifiers(mods.shift, mods.ctrl, mods.alt);
  keys_->on_char(ch, mods);
  // Typed with Alt alone: the menu bar's letter, not the equation's.
  if (mods.alt && !mods.ctrl) e.Skip();
}

void CViewCanvas::OnKeyUp(wxKeyEvent& e) {
  // Taken before apps_held_ is cleared, so the release of the menu key itself still reaches the
  // dispatcher with apps set.
  const key_press k = key_of(e);
  if (k.key == vk::apps) {
    apps_held_ = false;
    vq::platform::wx_key_state::set_apps_down(false);
  }
  keys_->on_key_up(k);
  e.Skip();
}

// Expects a position with the margin removed but without the scroll origin, as OnLeftDown passes
// it.
bool CViewCanvas::IsInSelection(std::int32_t x, std::int32_t y) const {
  const auto region = view_->renderer().selection_region();
  return !region.empty() && region.contains(x, y);
}

void CViewCanvas::start_caret_timer() {
  // A running timer is left alone; to begin a full blink interval, as after a click, it has to be
  // stopped first.
  if (!caret_timer_.IsRunning()) caret_timer_.Start(static_cast<int>(get_ui_clock().caret_blink_ms()));
}

void CViewCanvas::stop_caret_timer() { caret_timer_.Stop(); }

void CViewCanvas::PlaceCaretAt(std::int32_t x, std::int32_t y) {
  ceqn_editor* ed = view_->editor();
  vq::platform::dc* dc = view_->GetViewDC();
  if (!ed) return;
  stop_caret_timer();
  if (dc) view_->renderer().hide_cursor(dc);
  // With a scroll origin of 40, a click at pixel 13 arrives here as 10 and becomes equation
  // position 50.
  view_->document()->port().click(ed->scroll_origin.x + x, ed->scroll_origin.y + y);
  double_click_ = false;
  if (dc) view_->renderer().show_cursor(dc);
  present();
  view_->document()->sync_modified();
  start_caret_timer();
  // Ticks every 10 ms to scroll while the button is held; OnScrollTimer stops it once button_down_
  // is false.
  scroll_timer_.Start(10);
  press_in_selection_ = false;
}

void CViewCanvas::OnLeftDown(wxMouseEvent& e) {
  hide_palette_popups(255);
  SetFocus();
  ceqn_editor* ed = view_->editor();
  if (!ed) return;
  const std::int32_t x = e.GetX() - k_margin, y = e.GetY() - k_margin;
  if (e.ShiftDown()) {
    ed->extending = 1;
    // Without a selection the caret becomes the fixed end; an existing selection keeps its anchor
    // and only its other end moves.
    if (!ed->block_sel) {
      ed->anchor_box = ed->cur_box;
      ed->anchor_item = ed->cur_item;
    }
    view_->document()->port().drag_to(ed->scroll_origin.x + x, ed->scroll_origin.y + y);
    ed->extending = 0;
  } else if (IsInSelection(x, y) && !press_in_selection_) {
    // The caret is not moved yet, because this press may turn into a drag of the selection, which
    // OnMotion decides by comparing with press_.
    press_in_selection_ = true;
    press_ = wxPoint(x, y);
  } else {
    button_down_ = true;
    press_in_selection_ = false;
    PlaceCaretAt(x, y);
    ed->palette_key_state = 0;
    // With the capture, motion and release still arrive when the pointer leaves the window.
    if (!HasCapture()) CaptureMouse();
  }
}

// A double click sets double_click_ and its release sets released_. A third press inside the
// selection leaves both set, so its release selects the whole box. A press elsewhere resets
// double_click_ in PlaceCaretAt, and the release then takes the ordinary path.
void CViewCanvas::OnLeftUp(wxMouseEvent&) {
  ceqn_editor* ed = view_->editor();
  if (!ed) return;
  if (double_click_) {
    if (released_) {
      // The release of a third click inside the selection: the whole box.
      stop_caret_timer();
      vq::platform::dc* dc = view_->GetViewDC();
      if (dc) view_->renderer().hide_cursor(dc);
      view_->document()->port().run(editor_op::select_current_box);
      double_click_ = released_ = false;
      if (dc) view_->renderer().show_cursor(dc);
      present();
      return;
    }
    released_ = true;
  } else {
    released_ = false;
  }
  button_down_ = false;
  press_in_selection_ = false;
  scroll_timer_.Stop();
  if (HasCapture()) ReleaseMouse();
  // Marked dirty so that the attributes are worked out again for the new selection before the
  // format bars read them.
  ed->attributes_dirty = 1;
  ed->update_current_attributes();
  update_format_bars();
}

void CViewCanvas::OnLeftDClick(wxMouseEvent& e) {
  ceqn_editor* ed = view_->editor();
  if (!ed) return;
  stop_caret_timer();
  // The caret is placed under the pointer only for the first double click; a following one builds
  // on the selection already there.
  if (!double_click_) {
    view_->document()->port().click(ed->scroll_origin.x + e.GetX() - k_margin,
                                    ed->scroll_origin.y + e.GetY() - k_margin);
  }
  vq::platform::dc* dc = view_->GetViewDC();
  if (dc) view_->renderer().hide_cursor(dc);
  view_->document()->port().run(editor_op::double_click);
  double_click_ = true;
  if (dc) view_->renderer().show_cursor(dc);
  present();
}

// Extends the selection to a client position, scrolling first if the pointer is outside. Called by
// motion and by the timer, so holding still outside the window keeps scrolling.
void CViewCanvas::DragTo(wxPoint client) {
  ceqn_editor* ed = view_->editor();
  if (!ed) return;
  const wxPoint p = client - wxPoint(k_margin, k_margin);
  const wxSize size = GetClientSize();
  const mypoint before = ed->scroll_origin;
  myrect eq_box, eq_extent;
  ed->get_document_rects(eq_box, eq_extent);
  // Scrolling is considered per axis, and only where the equation does not fit into the window.
  const bool wider = eq_box.width() > size.x - k_margin, taller = eq_box.height() > size.y - k_margin;
  editor_port& port = view_->document()->port();
  if (p.x <= 0 && wider) port.scroll_by(-5, 0);
  if (p.x >= size.x && wider) port.scroll_by(5, 0);
  if (p.y <= 0 && taller) port.scroll_by(0, -5);
  if (p.y >= size.y && taller) port.scroll_by(0, 5);
  const bool inside = p.x > 0 && p.y > 0 && p.x < size.x && p.y < size.y;
  const bool scrolled = before.x != ed->scroll_origin.x || before.y != ed->scroll_origin.y;
  if (!inside && !scrolled) return;
  // An unmoved pointer inside needs no work. Outside, a scroll has moved the equation beneath it,
  // so the selection must follow.
  if (inside && p == last_drag_) return;
  last_drag_ = p;
  // Outside positions count as the window's edge: in a window 400 wide, 447 becomes 400, and a
  // scroll origin of 105 makes it 505.
  const std::int32_t x = std::clamp(p.x, 0, size.x), y = std::clamp(p.y, 0, size.y);
  port.drag_to(ed->scroll_origin.x + x, ed->scroll_origin.y + y);
  view_->render_and_repaint();
  view_->update_scroll_bars();
}

void CViewCanvas::OnMotion(wxMouseEvent& e) {
  const wxPoint p = e.GetPosition() - wxPoint(k_margin, k_margin);
  if (press_in_selection_ && e.LeftIsDown() && p != press_) {
    // A drag of the selection out of the view: the equation drag of the clipboard layer.
    press_in_selection_ = false;
    std::string text;
    if (ceqn_editor* ed = view_->editor(); ed && write_selection_text(*ed, text)) {
      // Both flags are raised only for the duration of the call and lowered in reverse order.
      equation_drag_active() = true;
      own_drag_ = true;
      start_equation_drag(this, text);
      own_drag_ = false;
      equation_drag_active() = false;
    }
    return;
  }
  if (!button_down_ || !e.LeftIsDown()) return;
  DragTo(e.GetPosition());
}

void CViewCanvas::OnScrollTimer(wxTimerEvent&) {
  if (!button_down_) {
    scroll_timer_.Stop();
    return;
  }
  // No motion events come from a resting pointer, so its position is asked for directly.
  DragTo(ScreenToClient(wxGetMousePosition()));
}

// The capture is already gone here, so it must not be released; only the drag state is ended.
void CViewCanvas::OnCaptureLost(wxMouseCaptureLostEvent&) {
  button_down_ = false;
  scroll_timer_.Stop();
}

void CViewCanvas::OnRightUp(wxMouseEvent& e) {
  // PopupMenu does not take ownership, so the menu has to live until the call returns.
  std::unique_ptr<wxMenu> menu(build_popup_menu(1452));
  if (!menu) return;
  // Commands go to the main frame, which routes them to the active document.
  wxWindow* owner = wxGetTopLevelParent(this);
  owner->PopupMenu(menu.get(), owner->ScreenToClient(ClientToScreen(e.GetPosition())));
}

void CViewCanvas::OnWheel(wxMouseEvent& e) {
  ceqn_editor* ed = view_->editor();
  if (!ed) return;
  const int delta = e.GetWheelRotation();
  if (e.ControlDown()) {
    const std::int32_t step = e.ShiftDown() ? 10 : 100;
    const std::int32_t zoom = delta <= 0 ? ed->zoom - step : ed->zoom + step;
    // A step beyond the limits is dropped, not cut to fit: 3150 + 100 leaves the zoom at 3150.
    if (zoom < 100 || zoom > 3200) return;
    vq::platform::dc* dc = view_->GetViewDC();
    if (dc) view_->renderer().hide_cursor(dc);
    // Set before zoom_changed, which lays the equation out at this value.
    ed->zoom = zoom;
    if (main_frame_interface* f = get_main_frame()) f->SetZoomCombo(zoom);
    view_->zoom_changed();
    return;
  }
  // A notch is 120 units; integer division makes 240 two notches and ignores a rotation of 60.
  const std::int32_t notches = delta / 120;
  if (notches == 0) return;
  // Lists under the pointer scroll themselves (clips, user items, colours).
  if (main_frame_interface* f = get_main_frame()) {
    const wxPoint at = ClientToScreen(e.GetPosition()) - wxPoint(3, 3);
    if (f->ScrollBarAt(notches, at.x, at.y)) return;
  }
  const std::int32_t line = std::max(1, GetScrollThumb(wxVERTICAL) / 10);
  // Three lines a notch: a thumb of 400 gives lines of 40 and a step of 120. Positive rotation
  // scrolls up, hence the minus sign.
  ScrollBy(0, -notches * 3 * line);
}

void CViewCanvas::OnSetFocus(wxFocusEvent& e) {
  if (vq::platform::dc* dc = view_->GetViewDC()) {
    view_->renderer().show_cursor(dc);
    present();
  }
  start_caret_timer();
  // Focus makes this the active view, which also suspends the one active before.
  view_->Activate(true);
  e.Skip();
}

void CViewCanvas::OnKillFocus(wxFocusEvent& e) {
  stop_caret_timer();
  if (vq::platform::dc* dc = view_->GetViewDC()) {
    view_->renderer().hide_cursor(dc);
    present();
  }
  e.Skip();
}

void CViewCanvas::OnCaretTimer(wxTimerEvent&) {
  vq::platform::dc* dc = view_->GetViewDC();
  if (!dc) return;
  view_->renderer().blink_caret(dc, get_ui_clock().tick_ms());
  present();
}

// view_key_host ------------------------------------------------------------------

bool CViewCanvas::ole_launch() const { return wxGetApp().launch().ole_launch(); }
bool CViewCanvas::host_mode() const { return wxGetApp().launch().host_mode; }
bool CViewCanvas::has_main_frame() const { return get_main_frame() != nullptr; }
bool CViewCanvas::application_key_switch() const { return get_user_settings().use_application_key; }

void CViewCanvas::close_palette_popups() {
  if (main_frame_interface* f = get_main_frame()) f->ClosePalettePopups();
}

void CViewCanvas::show_palette_key_letters() {
  if (main_frame_interface* f = get_main_frame()) f->ShowPaletteKeyLetters();
}

void CViewCanvas::hide_palette_key_letters() {
  if (main_frame_interface* f = get_main_frame()) f->HidePaletteKeyLetters();
}

void CViewCanvas::open_palette_cell(bool symbol_strip, std::int32_t cell) {
  main_frame_interface* f = get_main_frame();
  if (!f) return;
  // Aims at the middle of the cell: cell 2 with a width of 24 gives 60.
  const std::int32_t x = static_cast<std::int32_t>((cell + 0.5) * f->PaletteCellWidth());
  if (symbol_strip) {
    f->OpenSymbolGroupByKey(x, 24);
  } else {
    f->OpenTemplateGroupByKey(x, 24);
  }
}

// For keys that may change the equation: unlike layout_repaint, it also updates the modified state
// and the format bars.
void CViewCanvas::key_repaint() {
  vq::platform::dc* dc = view_->GetViewDC();
  if (dc) view_->renderer().hide_cursor(dc);
  view_->UpdateLayout();
  if (dc) view_->renderer().show_cursor(dc);
  present();
  view_->document()->sync_modified();
  update_format_bars();
}

void CViewCanvas::layout_repaint() {
  vq::platform::dc* dc = view_->GetViewDC();
  // The caret has to go before the layout moves it, or its old image would be looked for in the
  // new place.
  if (dc) view_->renderer().hide_cursor(dc);
  view_->UpdateLayout();
  if (dc) view_->renderer().show_cursor(dc);
  present();
}

void CViewCanvas::update_format_bars() {
  if (main_frame_interface* f = get_main_frame()) f->UpdateFormatBars(view_->editor());
}

void CViewCanvas::refresh_bars_after_paste() {
  if (main_frame_interface* f = get_main_frame()) {
    f->RedrawColorLists();
    f->UpdateSizeInfo();
    f->UpdateNudgeValues();
  }
}

void CViewCanvas::send_command(std::int32_t id) { send_command_to_main_frame(id); }

// The leading :: selects the free function; the member of the same name would otherwise hide it.
void CViewCanvas::send_command_to_main_frame(std::int32_t id) { ::send_command(wxGetTopLevelParent(this), id); }

void CViewCanvas::zoom_step(bool up) {
  send_command_to_main_frame(up ? cmd::zoom_step_up : cmd::zoom_step_down);
}

void CViewCanvas::clear_paste_state() {
  // Resets the whole request, including convert_tex, so set_paste_as_tex has to be called after
  // this, not before.
  if (ceqn_editor* ed = view_->editor()) ed->paste_req = {};
}

void CViewCanvas::set_paste_as_tex(bool on) {
  if (ceqn_editor* ed = view_->editor()) ed->paste_req.convert_tex = on;
}

void CViewCanvas::show_message(const char* text) {
  vq::platform::get_notifier().show_ok(text, vq::platform::message_style::warning);
}
