/*
 * Keeps the user's items free of duplicates, converts them to and from their file text, and
 * computes the row's geometry. add and move take their position from mark and then reset it, so
 * mark must be set anew before each drop. Loading passes the parsed items through add, which drops
 * repeats; save hands the text from format to replace_whole_file. The layout functions at the end
 * work from their arguments alone.
 */
#include "ui/palettes/user_item_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui/palettes/whole_file.h"

bool user_item_list::contains(const palette_item& item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

bool user_item_list::add(const palette_item& item) {
  const std::int32_t at = mark;
  mark = -1;
  if (contains(item)) return false;
  if (at >= 0 && at < count()) {
    items_.insert(items_.begin() + at, item);
  } else {
    items_.push_back(item);
  }
  return true;
}

bool user_item_list::move(const palette_item& item) {
  std::int32_t m = mark;
  mark = -1;
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (found == items_.end()) return false;
  const auto i = static_cast<std::int32_t>(found - items_.begin());
  if (m < 0 || m > count()) m = count();
  // The mark is an index into the list before the move, so the order of the two steps matters.
  // Moving back, erasing behind the mark leaves it right: D to mark 1 in A B C D gives A D B C.
  if (m < i) {
    items_.erase(items_.begin() + i);
    items_.insert(items_.begin() + m, item);
    return true;
  }
  // Moving forward, the copy goes in first, while the mark still fits, and the original at i has
  // not shifted: A to mark 2 gives B A C D.
  if (i < m) {
    items_.insert(items_.begin() + m, item);
    items_.erase(items_.begin() + i);
    return true;
  }
  return false;
}

bool user_item_list::remove_at(std::int32_t index) {
  if (index < 0 || index >= count()) return false;
  items_.erase(items_.begin() + index);
  return true;
}

std::string user_item_list::format(const std::vector<palette_item>& items) {
  std::string text;
  for (const palette_item& i : items) {
    for (const std::int32_t v : {i.kind, i.group, i.item}) {
      text += std::to_string(v);
      text += "\r\n";
    }
  }
  // The end mark stands where the next kind would be read, so parse stops on it.
  text += "123";
  return text;
}

std::vector<palette_item> user_item_list::parse(std::string_view text) {
  std::vector<palette_item> out;
  std::size_t at = 0;
  // One line of at most 9 characters (a CR before the LF is not part of it).
  const auto next_line = [&](std::int32_t& value) {
    if (at >= text.size()) return false;
    std::size_t end = text.find('\n', at);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Nine characters cannot overflow a 32-bit integer, which keeps atoi within its range.
    if (line.size() > 9) return false;
    at = last ? text.size() : end + 1;
    // The view is copied because atoi needs a terminated string. An empty or non-numeric line
    // reads as 0.
    value = std::atoi(std::string(line).c_str());
    return true;
  };
  for (;;) {
    palette_item item;
    if (!next_line(item.kind) || item.kind == 123) break;
    // The item is stored only after all three lines are read, so a partial triple is dropped.
    if (!next_line(item.group) || !next_line(item.item)) break;
    out.push_back(item);
  }
  return out;
}

std::string user_item_list::read_file(const std::filesystem::path& file) {
  return read_whole_file(file).value_or(std::string());
}

bool user_item_list::save(const std::filesystem::path& file) const {
  return replace_whole_file(file, format(items_));
}

user_item_layout layout_user_items(palette_mode mode, const palette_metrics& m, float z, std::int32_t cw,
                                   std::int32_t ch) {
  user_item_layout l;
  if (ch <= 0 || cw <= ch) return l;
  if (mode == palette_mode::scaled) {
    const std::int32_t W = m.icon_width, H = m.icon_height, G = m.gap;
    // Cells are added while their summed width stays below the start of the right zone. With W =
    // 20, G = 4 and cw = 100 the sums 20, 44 and 68 pass the limit of 90 and 92 fails, so three
    // cells start at 4, 28 and 52.
    for (std::int32_t i = 0; (i + 1) * W + i * G < cw - W / 2; ++i) {
      l.cells.push_back(pal_rect{4 + i * (W + G), (ch - H) / 2 - 1, 4 + i * (W + G) + W, (ch - H) / 2 - 1 + H});
    }
    l.left_zone = {0, 0, W / 2, ch};
    l.right_zone = {cw - W / 2, 0, cw, ch};
    return l;
  }
  const auto s = static_cast<std::int32_t>(29.0f * z);
  const std::int32_t q = std::abs(static_cast<std::int32_t>(-58.0f * z) / 4);
  if (s < cw - q) {
    // Counting i + 2 widths keeps one more cell's room free. For z = 1 and cw = 200 the limit is
    // 186: the fifth sum is 179, the sixth 209, so five cells start at 0, 32, 64, 96 and 128.
    for (std::int32_t i = 0; (i + 1) + static_cast<std::int32_t>(static_cast<float>(i + 2) * 29.0f * z) < cw - q; ++i) {
      const std::int32_t left = i * (s + 3), top = (ch - s) / 2;
      l.cells.push_back(pal_rect{left, top, left + s + 2, top + s + 1});
    }
  }
  const auto e = static_cast<std::int32_t>(14.5f * z);
  l.left_zone = {0, 0, e, ch};
  l.right_zone = {cw - e, 0, cw, ch};
  return l;
}

pal_size user_items_preferred_size(const palette_metrics& m, std::int32_t n) {
  const std::int32_t width = std::min(620, m.gap * (n + 9) + n * m.icon_width + 2 * m.border);
  return {width, m.icon_height + 2 * m.border + 20};
}

std::int32_t clamp_first_visible(std::int32_t first, std::int32_t count, std::int32_t cells) {
  // The outer max wins when all items fit: count 3 with 5 cells gives 0. With count 10 and 4
  // cells, a first of 9 becomes 6.
  return std::max(0, std::min(first, count - cells));
}
