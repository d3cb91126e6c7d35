#pragma once
// The user-item row: the palette items the user collected, each drawn as the
// picture of what it inserts. A click inserts the item, a drag takes it into a
// view or to another place in the row, Alt+click or the menu deletes it. The
// list is kept in "UserItemList.vqd" of the user-data folder, rewritten after
// every change.
#include <cstdint>
#include <filesystem>

#include <wx/window.h>

#include "platform/wx/kept_scroll_bar.h"
#include "ui/palettes/user_item_list.h"

struct palette_setup;

inline constexpr std::string_view k_user_item_delete_question = "Do you really want to delete this item?";

class CUserItemPalette : public wxWindow {
 public:
  CUserItemPalette(wxWindow* parent, wxWindowID id, palette_setup& setup);

  // Reads the list file (once, after the frame made its bars).
  void LoadList();
  bool AddItem(const palette_item& item);
  bool MoveItem(const palette_item& item);
  // Deletes the item at a client point, asking first as the "Check" setting says.
  bool DeleteItemAt(const wxPoint& p);
  void ClearMark();
  void ScrollBy(std::int32_t items);
  // A click (press and release at one point) at a client point: inserts the item there.
  bool click_at(const wxPoint& p);
  wxSize preferred_size() const;

  const user_item_list& list() const { return list_; }
  user_item_list& list() { return list_; }
  std::int32_t first_visible() const { return first_; }
  // The item under a client point, -1 for none; the mark a drop there makes.
  std::int32_t item_at(const wxPoint& p) const;
  std::int32_t mark_at(const wxPoint& p) const;
  wxRect cell_rect(std::int32_t visible_cell) const;
  bool dragging_from_here() const { return dragging_; }
  static std::filesystem::path list_file();

 private:
  void relayout();
  void save();
  void OnPaint(wxPaintEvent& e);
  void OnDown(wxMouseEvent& e);
  void OnUp(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnScroll(wxScrollWinEvent& e);
  void OnContextMenu(wxContextMenuEvent& e);

  palette_setup& setup_;
  user_item_list list_;
  user_item_layout layout_;
  std::int32_t first_ = 0;
  vq::platform::kept_scroll_bar scroll_bar_{wxHORIZONTAL};
  bool pressed_ = false;
  wxPoint press_;
  wxPoint last_mouse_;
  bool dragging_ = false;
  std::int32_t drag_source_ = -1;
};
