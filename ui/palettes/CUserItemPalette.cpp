/*
 * Shows the user's collected items in one scrolling row and keeps the list on disk in step with
 * it. Mouse points become item indexes through layout_, the visible cells, and first_, the item in
 * the first cell; relayout refreshes both and must run before a point is looked up if the size,
 * list or scroll position may have changed. Clicks insert through click_at, while drops arrive
 * through the drop target, which calls MoveItem or AddItem. Both of these, like DeleteItemAt, save
 * the list after a change. The mark in list_ is the drop position shown during a drag.
 */
#include "ui/palettes/CUserItemPalette.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "app/command_ids.h"
#include "app/window_accessors.h"
#include "app/wx_menu_builder.h"
#include "core/services/user_data_folders.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"
#include "ui/palettes/palette_actions.h"
#include "ui/palettes/palette_setup.h"
#include "ui/palettes/picture_bitmap.h"

namespace {

constexpr std::string_view k_list_file = "UserItemList.vqd";
// Shortest time between two scroll steps while a drag rests near an edge; drag-over events come
// much faster than that.
constexpr auto k_drag_scroll_step = std::chrono::milliseconds(200);

wxDataFormat item_format() {
  const auto name = vq::platform::clipboard_format::palette_item;
  return wxDataFormat(wxString(name.data(), name.size()));
}

// Receives palette items dragged over the row: it moves the mark, scrolls near the edges and hands
// the dropped record to the row. It holds a plain pointer to the row, which works because the
// window owns its drop target and so outlives it.
class user_item_drop_target : public wxDropTarget {
 public:
  explicit user_item_drop_target(CUserItemPalette* row) : row_(row) {
    // SetDataObject passes ownership to wxDropTarget; data_ remains as a typed pointer for OnData
    // and must not be deleted here.
    data_ = new wxCustomDataObject(item_format());
    SetDataObject(data_);
  }
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override {
    const std::int32_t mark = row_->mark_at({x, y});
    const auto now = std::chrono::steady_clock::now();
    const wxSize size = row_->GetClientSize();
    // The scrolling bands are half the row's height but at least 8 pixels: 20 at a height of 40, 8
    // at a height of 12.
    const int zone = std::max(8, size.y / 2);
    if (now - last_scroll_ >= k_drag_scroll_step && (x < zone || x >= size.x - zone)) {
      // ScrollBy subtracts its argument from first_, so +1 at the left edge brings an earlier item
      // into view and -1 at the right a later one.
      row_->ScrollBy(x < zone ? 1 : -1);
      last_scroll_ = now;
    }
    // Drag-over events repeat even when the pointer rests, so the row is repainted for a changed
    // mark alone.
    if (mark != row_->list().mark) {
      row_->list().mark = mark;
      row_->Refresh(false);
    }
    return wxDragCopy;
  }
  void OnLeave() override { row_->ClearMark(); }
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override {
    // GetData copies the dragged bytes into data_; before it succeeds there is nothing to decode.
    if (!GetData()) return wxDragNone;
    const auto* bytes = static_cast<const std::uint8_t*>(data_->GetData());
    const auto record = decode_item_record(std::span<const std::uint8_t>(bytes, data_->GetSize()));
    if (!record) return wxDragNone;
    row_->list().mark = row_->mark_at({x, y});
    // dragging_ is set while this row's own drag runs, so a drop during that time moves the item;
    // a drop from elsewhere, such as the pop-up, adds one.
    const bool done = row_->dragging_from_here() ? row_->MoveItem(*record) : row_->AddItem(*record);
    return done ? def : wxDragNone;
  }

 private:
  CUserItemPalette* row_;
  wxCustomDataObject* data_;
  std::chrono::steady_clock::time_point last_scroll_{};
};

}  // namespace

CUserItemPalette::CUserItemPalette(wxWindow* parent, wxWindowID id, palette_setup& setup)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(300, 40), wxHSCROLL), setup_(setup) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CUserItemPalette::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CUserItemPalette::OnDown, this);
  Bind(wxEVT_LEFT_UP, &CUserItemPalette::OnUp, this);
  Bind(wxEVT_MOTION, &CUserItemPalette::OnMotion, this);
  Bind(wxEVT_CONTEXT_MENU, &CUserItemPalette::OnContextMenu, this);
  for (auto type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                    wxEVT_SCROLLWIN_THUMBTRACK}) {
    Bind(type, &CUserItemPalette::OnScroll, this);
  }
  // OnPaint recomputes the layout, so a repaint is enough here. Skip lets the default size
  // handling run too.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    Refresh(false);
    e.Skip();
  });
  // A menu command carries no mouse position, so the item is found again from last_mouse_, which
  // OnContextMenu sets before showing the menu.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { DeleteItemAt(last_mouse_); }, cmd::wx_id(cmd::user_item_delete));
  SetDropTarget(new user_item_drop_target(this));
}

// An empty folder is returned as it is: joining the file name to it would give a relative path in
// the current directory. save and LoadList take the empty path as a sign to do nothing.
std::filesystem::path CUserItemPalette::list_file() {
  const std::filesystem::path folder = get_user_data_folder();
  return folder.empty() ? folder : folder / k_list_file;
}

void CUserItemPalette::save() {
  if (const auto file = list_file(); !file.empty()) list_.save(file);
}

void CUserItemPalette::LoadList() {
  const auto file = list_file();
  if (file.empty()) return;
  // Kinds 0 and 1 are the two that OnPaint can turn into a palette_kind and draw.
  list_.load(file, [](const palette_item& item) { return item.kind == 0 || item.kind == 1; });
  Refresh(false);
}

// The file is written just when the list reports a change, so a refused item costs no disk access.
bool CUserItemPalette::AddItem(const palette_item& item) {
  const bool added = list_.add(item);
  if (added) save();
  Refresh(false);
  return added;
}

bool CUserItemPalette::MoveItem(const palette_item& item) {
  const bool moved = list_.move(item);
  if (moved) save();
  Refresh(false);
  return moved;
}

void CUserItemPalette::ClearMark() {
  list_.mark = -1;
  Refresh(false);
}

// Counts towards the start of the list: with first_ at 5, ScrollBy(1) shows item 4 first. relayout
// then clamps the result.
void CUserItemPalette::ScrollBy(std::int32_t items) {
  first_ -= items;
  relayout();
  Refresh(false);
}

wxSize CUserItemPalette::preferred_size() const {
  const pal_size s = user_items_preferred_size(k_palette_metrics[0], list_.count());
  return {s.width, s.height};
}

// Fits the cells to the client size, pulls first_ back into range and passes both to the scroll
// bar. The order matters, because the clamp needs the new cell count and the bar needs the clamped
// position. The bar gets at least 1 for page and range, even with an empty list or no cells.
void CUserItemPalette::relayout() {
  const wxSize size = GetClientSize();
  const palette_geometry g = setup_.docked();
  layout_ = layout_user_items(g.mode, k_palette_metrics[0], g.z, size.x, size.y);
  const auto cells = static_cast<std::int32_t>(layout_.cells.size());
  first_ = clamp_first_visible(first_, list_.count(), cells);
  scroll_bar_.set(*this, first_, std::max(1, cells), std::max(1, list_.count()));
}

// Takes a position on screen, not an item index: with first_ at 4, cell 0 shows item 4. An index
// outside the layout gives an empty rectangle.
wxRect CUserItemPalette::cell_rect(std::int32_t visible_cell) const {
  if (visible_cell < 0 || visible_cell >= static_cast<std::int32_t>(layout_.cells.size())) return {};
  const pal_rect& c = layout_.cells[static_cast<std::size_t>(visible_cell)];
  return {c.left, c.top, c.right - c.left, c.bottom - c.top};
}

std::int32_t CUserItemPalette::item_at(const wxPoint& p) const {
  for (std::size_t j = 0; j < layout_.cells.size(); ++j) {
    const pal_rect& c = layout_.cells[j];
    // Right and bottom edges are exclusive, so a point on the border of two touching cells belongs
    // to one of them.
    if (p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom) {
      // With first_ at 4, cell 2 holds item 6; in a list of six items that cell is empty and the
      // answer is -1.
      const std::int32_t k = first_ + static_cast<std::int32_t>(j);
      return k < list_.count() ? k : -1;
    }
  }
  return -1;
}

// A point on no item means the end of the list: with five items the mark becomes 5, one past the
// last index.
std::int32_t CUserItemPalette::mark_at(const wxPoint& p) const {
  const std::int32_t k = item_at(p);
  return k < 0 ? list_.count() : k;
}

void CUserItemPalette::OnPaint(wxPaintEvent&) {
  relayout();
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  const auto& items = list_.items();
  for (std::size_t j = 0; j < layout_.cells.size(); ++j) {
    const std::int32_t k = first_ + static_cast<std::int32_t>(j);
    if (k >= list_.count()) break;
    const palette_item& item = items[static_cast<std::size_t>(k)];
    // An item of another kind leaves its cell blank instead of closing the gap, so the drawing
    // still matches item_at.
    if (item.kind != 0 && item.kind != 1) continue;
    const pal_rect& c = layout_.cells[j];
    const auto kind = item.kind == 0 ? palette_kind::template_items : palette_kind::symbol_items;
    if (auto picture = setup_.pictures.item_picture(kind, item.group, item.item, c.right - c.left, c.bottom - c.top)) {
      dc.DrawBitmap(bitmap_of(*picture), c.left, c.top);
    }
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    if (k == list_.mark) dc.DrawRectangle(c.left, c.top, 2, c.bottom - c.top);
    if (dragging_ && k == drag_source_) {
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(c.left, c.top, c.right - c.left, c.bottom - c.top);
    }
  }
  // A mark equal to the count has no item of its own, so its bar goes on the right edge of the
  // last item. With ten items and first_ at 4, that item is in cell 5 and the bar needs at least
  // six cells to show.
  const std::int32_t last_cell = list_.count() - 1 - first_;
  if (list_.mark == list_.count() && last_cell >= 0 && last_cell < static_cast<std::int32_t>(layout_.cells.size())) {
    const pal_rect& c = layout_.cells[static_cast<std::size_t>(last_cell)];
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(c.right - 2, c.top, 2, c.bottom - c.top);
  }
}

void CUserItemPalette::OnDown(wxMouseEvent& e) {
  hide_palette_popups(3);
  pressed_ = true;
  // OnMotion and OnUp compare with this point: a move away from it starts a drag, a release on it
  // is a click.
  press_ = e.GetPosition();
  last_mouse_ = press_;
}

void CUserItemPalette::OnMotion(wxMouseEvent& e) {
  last_mouse_ = e.GetPosition();
  if (!get_active_document() || !pressed_ || dragging_ || !e.LeftIsDown() || e.GetPosition() == press_) return;
  // The item comes from the press point, as the pointer may already be over a neighbour when the
  // first move arrives.
  const std::int32_t k = item_at(press_);
  // Cleared before the item is checked, so a press on an empty place does not try again at each
  // move, and a release after a drag is no click.
  pressed_ = false;
  if (k < 0) return;
  drag_source_ = k;
  dragging_ = true;
  hide_palette_popups(255);
  if (!start_item_drag(this, list_.items()[static_cast<std::size_t>(k)])) {
    vq::platform::get_notifier().show_ok("Could not register Velmorant equation to the Clipboard.",
                                         vq::platform::message_style::error);
  }
  // Reset after start_item_drag returns, because the drop target reads dragging_ during the call
  // to tell a move from an addition.
  dragging_ = false;
  drag_source_ = -1;
  ClearMark();
}

void CUserItemPalette::OnUp(wxMouseEvent& e) {
  // The press ends here whichever way the handler leaves, so the flag is copied before it is
  // cleared.
  const bool pressed = pressed_;
  pressed_ = false;
  if (!get_active_document()) return;
  if (e.AltDown()) {
    DeleteItemAt(last_mouse_);
    return;
  }
  if (pressed && e.GetPosition() == press_) click_at(e.GetPosition());
}

bool CUserItemPalette::click_at(const wxPoint& p) {
  relayout();
  const std::int32_t k = item_at(p);
  if (k < 0) return false;
  const bool inserted = insert_palette_item(list_.items()[static_cast<std::size_t>(k)]);
  // The pop-ups stay open when nothing was inserted.
  if (inserted) hide_palette_popups(255);
  return inserted;
}

// Finds the item before asking, so moving the pointer during the question does not change which
// one goes. The setting "Check" decides: 1, the default, asks first, 0 deletes at once, and other
// values refuse. False means that the list is unchanged.
bool CUserItemPalette::DeleteItemAt(const wxPoint& p) {
  relayout();
  const std::int32_t k = item_at(p);
  if (k < 0) return false;
  const std::int32_t check = vq::platform::get_profile().get_int("VQSetting", "Check", 1);
  if (check == 1 &&
      !vq::platform::get_notifier().ask_yes_no(k_user_item_delete_question, vq::platform::message_style::question)) {
    return false;
  }
  if (check != 0 && check != 1) return false;
  list_.remove_at(k);
  save();
  Refresh(false);
  return true;
}

void CUserItemPalette::OnScroll(wxScrollWinEvent& e) {
  const wxEventType t = e.GetEventType();
  const auto cells = static_cast<std::int32_t>(layout_.cells.size());
  // The steps need no bounds check, since relayout clamps first_ afterwards. A page is the number
  // of cells now laid out.
  if (t == wxEVT_SCROLLWIN_LINEUP) first_ -= 1;
  else if (t == wxEVT_SCROLLWIN_LINEDOWN) first_ += 1;
  else if (t == wxEVT_SCROLLWIN_PAGEUP) first_ -= cells;
  else if (t == wxEVT_SCROLLWIN_PAGEDOWN) first_ += cells;
  else if (t == wxEVT_SCROLLWIN_THUMBTRACK) first_ = e.GetPosition();
  relayout();
  Refresh(false);
}

void CUserItemPalette::OnContextMenu(wxContextMenuEvent& e) {
  // Context menu events give screen coordinates, while item_at works in client coordinates.
  const wxPoint at = ScreenToClient(e.GetPosition());
  relayout();
  if (item_at(at) < 0) return;
  last_mouse_ = at;
  // PopupMenu returns once the menu is closed, so the menu can be released at the end of this
  // scope.
  std::unique_ptr<wxMenu> menu(build_popup_menu(1451));
  if (menu) PopupMenu(menu.get(), at);
}
