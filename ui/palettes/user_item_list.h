#pragma once
// The user-item row's list: the palette items the user collected, in display
// order, with the insertion mark of a drag over the row; its file
// "UserItemList.vqd" (for each item three CR LF lines: kind, group, item in
// decimal; then "123" without a line end); and the row's cell layout.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/palettes/palette_geometry.h"
#include "ui/palettes/palette_item_record.h"

class user_item_list {
 public:
  const std::vector<palette_item>& items() const { return items_; }
  std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
  bool contains(const palette_item& item) const;

  // Where a drop would insert: the index of the item it goes before, the count
  // for the end, -1 for none.
  std::int32_t mark = -1;

  // Adds an item not in the list yet: before the mark when 0 <= mark < count,
  // else at the end. The mark becomes -1 in every case. True when added.
  bool add(const palette_item& item);
  // Moves the equal item to the mark (a mark below 0 or above the count is the
  // count): it lands just before the item that was at the mark. The mark
  // becomes -1. True when the list changed.
  bool move(const palette_item& item);
  // Removes the item at an index; false when there is none.
  bool remove_at(std::int32_t index);

  // The file's text for a list.
  static std::string format(const std::vector<palette_item>& items);
  // The items of a file's text: triples of lines of at most 9 characters, read
  // as decimal numbers; a kind of 123 ends the list, and so does a line longer
  // than 9 characters or a triple cut short by the end of the text.
  static std::vector<palette_item> parse(std::string_view text);

  // Reads the file (a missing or unreadable file gives an empty list); items
  // that `keep` refuses are left out. Replaces the list.
  template <class Keep>
  void load(const std::filesystem::path& file, Keep&& keep) {
    items_.clear();
    mark = -1;
    for (const palette_item& item : parse(read_file(file))) {
      if (keep(item)) add(item);
    }
  }
  // Writes the whole list into a temporary file beside `file` and renames it
  // over the file, so the file on disk is always a whole list. False on failure
  // (the old file then stays as it was).
  bool save(const std::filesystem::path& file) const;

 private:
  static std::string read_file(const std::filesystem::path& file);
  std::vector<palette_item> items_;
};

// The row's cells for a client area: scaled-icon mode takes the metrics of
// scale code 0, zoom mode the zoom z. No cells unless the area is wider than
// tall and has a height.
struct user_item_layout {
  std::vector<pal_rect> cells;
  pal_rect left_zone, right_zone;  // a drag over these scrolls the row
};
user_item_layout layout_user_items(palette_mode mode, const palette_metrics& m, float z, std::int32_t width,
                                   std::int32_t height);
// The row's preferred size for n items (scaled-icon mode, metrics of code 0).
pal_size user_items_preferred_size(const palette_metrics& m, std::int32_t n);
// The first visible item after clamping to 0 .. count - cells.
std::int32_t clamp_first_visible(std::int32_t first, std::int32_t count, std::int32_t cells);
