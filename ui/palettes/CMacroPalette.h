#pragma once
// The clip palette: the clips of one clip folder as a scrolling grid of cards
// with their names. Equations dropped on it become clips; a double click or
// "Insert Equation" puts the selected clip into the active equation; clips are
// dragged out into a view or moved inside the palette, renamed, deleted and
// sorted. The order of the cards is written to the folder's order file when
// the folder changes and when the palette closes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "platform/wx/kept_scroll_bar.h"
#include "ui/palettes/clip_cards.h"
#include "ui/palettes/clip_folder.h"

class wxTextCtrl;

inline constexpr std::string_view k_clip_rename_failed = "Can't rename the clip.";
inline constexpr std::string_view k_clip_delete_question = "Do you really want to delete this item?";

class CMacroPalette : public wxWindow {
 public:
  CMacroPalette(wxWindow* parent, wxWindowID id);
  ~CMacroPalette() override;

  // Another clip folder (empty: the default one): the order file of the old
  // one is written, the new one loaded.
  void SetFolder(const std::string& name);
  const std::string& folder_name() const { return folder_name_; }
  std::int32_t Count() const { return folder_ ? folder_->count() : 0; }
  const clip_folder& folder() const { return *folder_; }
  void SetSortOrder(std::int32_t order);
  void ToggleSortOrder() { SetSortOrder(folder_->sort_order() == 0 ? 1 : 0); }
  std::int32_t sort_order() const { return folder_->sort_order(); }
  void ScrollBy(std::int32_t rows);
  std::int32_t first_row() const { return first_row_; }
  // Adds an equation as a clip, before the card under `drop` (client
  // coordinates) when given. False when the text holds no equation.
  bool AddClip(const std::string& native_text, std::optional<std::string> name = std::nullopt,
               std::optional<wxPoint> drop = std::nullopt);
  // A drop of dragged data at a client point: a move when the drag came from
  // this palette, else a new clip.
  bool drop_at(const std::string& native_text, const wxPoint& at);

  std::int32_t selection() const { return selection_; }
  void select(std::int32_t index);
  // The commands of the card menu on the selected clip.
  bool insert_selected();
  bool copy_selected();
  void start_rename();
  // Ends a rename with the typed name (true when the clip was renamed).
  bool finish_rename(const std::string& typed);
  bool delete_selected();
  bool renaming() const { return renaming_; }
  wxTextCtrl* rename_edit() const { return rename_; }
  // The cell rectangle of a visible clip, empty when it is not shown.
  wxRect card_rect(std::int32_t index) const;

  // Told when the number of clips changed and after a sort.
  std::function<void()> on_count_changed;
  std::function<void()> on_sorted;

 private:
  void load(const std::string& name);
  void unload();
  void relayout();
  void OnPaint(wxPaintEvent& e);
  void OnSize(wxSizeEvent& e);
  void OnDown(wxMouseEvent& e);
  void OnUp(wxMouseEvent& e);
  void OnDouble(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnWheel(wxMouseEvent& e);
  void OnScroll(wxScrollWinEvent& e);
  void OnContextMenu(wxContextMenuEvent& e);
  void OnKey(wxKeyEvent& e);
  std::int32_t index_at(const wxPoint& p) const;
  const wxBitmap& card_of(std::int32_t index);
  void changed();

  std::string folder_name_;
  std::unique_ptr<clip_folder> folder_;
  std::vector<wxBitmap> cards_;  // parallel to the clips; made on first drawing
  clip_grid grid_;
  std::int32_t first_row_ = 0;
  vq::platform::kept_scroll_bar scroll_bar_{wxVERTICAL};
  std::int32_t selection_ = -1;
  bool renaming_ = false;
  wxTextCtrl* rename_ = nullptr;
  bool pressed_ = false;
  wxPoint press_;
  std::int32_t drag_source_ = -1;

 public:
  // Where a drag over the palette would insert (-1 none); drawn as a bar.
  std::int32_t insertion_mark = -1;
  bool dragging_from_here() const { return drag_source_ >= 0; }
  std::int32_t mark_at(const wxPoint& p) const;
};
