#include "ui/bars/tab_layout.h"

#include <algorithm>
#include <cstddef>

namespace {

using vq::platform::irect;

constexpr std::int32_t k_row_start = 4;     // x of a row's first tab, y of the first row
constexpr std::int32_t k_label_inset = 8;   // label from the tab's left edge
constexpr std::int32_t k_label_top = 4;
constexpr std::int32_t k_tab_padding = 16;  // tab width = label width + 16
constexpr std::int32_t k_page_inset = 4;
constexpr std::int32_t k_selected_growth = 2;

std::int32_t width_of(const irect& r) { return r.right - r.left; }

void move_to(tab_place& t, std::int32_t x, std::int32_t y) {
  const std::int32_t w = width_of(t.tab), h = t.tab.bottom - t.tab.top;
  t.tab = {x, y, x + w, y + h};
}

// Places each row's tabs again from the left, one pixel apart.
void place_row(std::vector<tab_place*>& row, std::int32_t y) {
  std::int32_t x = k_row_start;
  for (tab_place* t : row) {
    move_to(*t, x, y);
    x += width_of(t->tab) + 1;
  }
}

// Offers each row half of the next row's free width: the trailing tabs whose
// widths together stay below it move down to the front of the next row.
void balance(std::vector<std::vector<tab_place*>>& rows, std::int32_t wc, std::int32_t row_height) {
  for (std::size_t r = rows.size(); r-- > 1;) {
    std::vector<tab_place*>& lower = rows[r];
    std::vector<tab_place*>& upper = rows[r - 1];
    const std::int32_t half = (wc - lower.back()->tab.right) / 2;
    std::int32_t moved = 0;
    while (upper.size() > 1 && moved + width_of(upper.back()->tab) < half) {
      moved += width_of(upper.back()->tab);
      lower.insert(lower.begin(), upper.back());
      upper.pop_back();
    }
    place_row(lower, k_row_start + static_cast<std::int32_t>(r) * row_height);
  }
}

// Every row fills the width: its last tab reaches the right edge, then each tab
// widens in proportion to its width, the later ones moving right.
void stretch(std::vector<std::vector<tab_place*>>& rows, std::int32_t wc) {
  for (std::vector<tab_place*>& row : rows) {
    row.back()->tab.right = wc;
    std::int32_t sum = 0;
    for (const tab_place* t : row) sum += width_of(t->tab);
    const std::int32_t spare = wc - sum - 4;
    std::int32_t shift = 0;
    for (tab_place* t : row) {
      const std::int32_t w = width_of(t->tab);
      const std::int32_t grow = sum > 0 ? static_cast<std::int32_t>(static_cast<double>(w) / sum * spare) : 0;
      t->tab.left += shift;
      t->tab.right = std::min(t->tab.right + shift + grow, wc - 1);
      shift += grow;
      // The label stays in the middle of what the tab gained.
      const std::int32_t free = width_of(t->tab) - (width_of(t->label) + k_tab_padding);
      if (free > 0) {
        t->label.left += free / 2;
        t->label.right += free / 2;
      }
    }
  }
}

}  // namespace

tab_layout lay_out_tabs(const std::vector<std::int32_t>& label_widths, const irect& client,
                        std::int32_t text_height, std::int32_t selected) {
  tab_layout out;
  const irect r{client.left, client.top, client.right - 2, client.bottom};
  const std::int32_t wc = r.right - r.left;
  const std::int32_t t = text_height + 8;
  // Sizes: a tab wider than the control loses the excess, label and all.
  for (const std::int32_t w : label_widths) {
    tab_place p;
    p.label = {k_label_inset, k_label_top, k_label_inset + w, k_label_top + t};
    p.tab = {0, 0, w + k_tab_padding, t};
    const std::int32_t excess = width_of(p.tab) - wc;
    if (excess > 0) {
      p.tab.right -= excess;
      p.label.right -= excess;
    }
    out.tabs.push_back(p);
  }
  // Rows: a tab that would reach past the width starts the next row.
  std::vector<std::vector<tab_place*>> rows(1);
  std::int32_t x = k_row_start;
  for (tab_place& p : out.tabs) {
    if (!rows.back().empty() && width_of(p.tab) + x > wc) {
      rows.emplace_back();
      x = k_row_start;
    }
    rows.back().push_back(&p);
    x += width_of(p.tab) + 1;
  }
  if (out.tabs.empty()) rows.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) place_row(rows[i], k_row_start + static_cast<std::int32_t>(i) * t);
  balance(rows, wc, t);
  if (rows.size() > 1) stretch(rows, wc);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (tab_place* p : rows[i]) p->row = static_cast<std::int32_t>(i);
  }
  out.rows = static_cast<std::int32_t>(rows.size());
  const std::int32_t top = out.tabs.empty() ? t : rows.back().front()->tab.bottom;
  out.page = {r.left + k_page_inset, top + k_page_inset, r.right - k_page_inset, r.bottom - k_page_inset};
  if (selected >= 0 && selected < static_cast<std::int32_t>(out.tabs.size())) {
    tab_place& s = out.tabs[static_cast<std::size_t>(selected)];
    s.tab.left -= k_selected_growth;
    s.tab.right += k_selected_growth;
    s.tab.top -= k_selected_growth;
    s.label.left += k_selected_growth;
    s.label.right += k_selected_growth;
  }
  return out;
}

std::int32_t tab_at(const tab_layout& layout, std::int32_t selected, std::int32_t x, std::int32_t y) {
  const auto inside = [&](const irect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  const auto count = static_cast<std::int32_t>(layout.tabs.size());
  if (selected >= 0 && selected < count && inside(layout.tabs[static_cast<std::size_t>(selected)].tab)) return selected;
  for (std::int32_t i = 0; i < count; ++i) {
    if (inside(layout.tabs[static_cast<std::size_t>(i)].tab)) return i;
  }
  return -1;
}
