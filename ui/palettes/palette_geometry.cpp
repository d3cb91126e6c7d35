/*
 * Turns the metrics (scaled mode) or the factor z (zoom mode) into rectangles, sizes and hit
 * results without changing the geometry object. Items are numbered row by row: item n lies in
 * column n % columns and row n / columns, and the hit methods go back with column + row * columns.
 * The column count is worked out from the picture width, so a picture has to be used with the mode
 * and metrics it was made for. In zoom mode picture sizes stay at the 100 % design, and the
 * methods that receive them apply z.
 */
#include "ui/palettes/palette_geometry.h"

#include <algorithm>

#include "core/services/layout_numbers.h"

namespace {

// Cuts toward zero, also below it: -2.5 becomes -2.
std::int32_t trunc_to_int(float v) { return static_cast<std::int32_t>(v); }

}  // namespace

// In zoom mode the step is rounded once and then multiplied, so the buttons stay evenly spaced.
// With z = 1 and h = 44, button 0 is {3, 5, 36, 38} and button 1 starts at 36. A strip lower than
// its buttons gives a negative top.
pal_rect palette_geometry::button_rect(std::int32_t i, std::int32_t h) const {
  if (mode == palette_mode::scaled) {
    const std::int32_t left = 4 + i * (m.icon_width + m.gap);
    const std::int32_t top = (h - m.icon_height) / 2 - 1;
    return {left, top, left + m.icon_width, top + m.icon_height};
  }
  const std::int32_t side = round_to_int(32 * z) + 1;
  const std::int32_t left = 3 + i * round_to_int(33 * z);
  const std::int32_t top = trunc_to_int((static_cast<float>(h) - 32 * z) / 2) - 1;
  return {left, top, left + side, top + side};
}

// The row count is rounded up: 5 per row gives (18 + 4) / 5 = 4 rows. With h = 180 and z = 1 each
// band is 45 high, and button 7 (column 2, row 1) is {69, 50, 102, 83}. Pixels left over by h /
// rows stay below the last band.
pal_rect palette_geometry::button_rect(std::int32_t i, std::int32_t h, std::int32_t per_row) const {
  per_row = std::clamp<std::int32_t>(per_row, 1, 18);
  const std::int32_t rows = (18 + per_row - 1) / per_row;
  const std::int32_t band = h / rows;
  pal_rect r = button_rect(i % per_row, band);
  const std::int32_t down = (i / per_row) * band;
  r.top += down;
  r.bottom += down;
  return r;
}

std::int32_t palette_geometry::strip_buttons_per_row(std::int32_t width) const {
  // The buttons start 4 (zoom mode 3) in and keep as much to the right edge.
  const std::int32_t first = mode == palette_mode::scaled ? m.icon_width + 8 : round_to_int(32 * z) + 1 + 6;
  // The first button needs `first` pixels and each further one a step: at z = 1 that is 39 and 33,
  // so width 71 holds one button, 72 holds two and 600 holds all 18.
  const std::int32_t step = mode == palette_mode::scaled ? m.icon_width + m.gap : round_to_int(33 * z);
  // Too narrow a strip still gets one button per row; the step test also keeps a tiny zoom from
  // dividing by zero.
  if (width < first || step <= 0) return 1;
  return std::clamp<std::int32_t>((width - first) / step + 1, 1, 18);
}

std::int32_t palette_geometry::strip_row_height() const {
  return mode == palette_mode::scaled ? strip_preferred_size().height : static_cast<std::int32_t>(44 * z);
}

// Doubling the bracket gives 18 icon widths, 20 gaps and two borders. The height is summed as a
// float and cut only at the end, so the fraction of 2 * factor is dropped once.
pal_size palette_geometry::strip_preferred_size() const {
  return {2 * (10 * m.gap + 9 * m.icon_width + m.border) + 8,
          trunc_to_int(2 * m.factor + static_cast<float>(m.icon_height + 2 * m.border + 2))};
}

pal_rect palette_geometry::button_key_box(const pal_rect& b) const {
  const std::int32_t R = b.right, B = b.bottom;
  if (mode == palette_mode::scaled) {
    const float F = m.factor;
    return {R - round_to_int(12 * F), trunc_to_int(static_cast<float>(B - round_to_int(12 * F)) - F), R - 1,
            trunc_to_int(static_cast<float>(B - 1) - F)};
  }
  // At z = 1 a button ending at 36, 38 gets a box with left 24, top 25 and bottom 36.
  return {R - round_to_int(12 * z), trunc_to_int(static_cast<float>(B - round_to_int(12 * z)) - z), R - round_to_int(1.3 * z),
          trunc_to_int(static_cast<float>(B - 1) - z)};
}

std::int32_t palette_geometry::strip_cell_width(std::int32_t zoom_mode_percent) const {
  // Multiplying before dividing keeps the precision: 150 gives 4950 / 100 = 49. The percentage
  // comes from the argument, not from z.
  if (mode == palette_mode::zoom) return zoom_mode_percent * 33 / 100;
  return m.icon_width + m.margin;
}

pal_size palette_geometry::popup_picture_size(std::int32_t columns, std::int32_t rows) const {
  if (mode == palette_mode::scaled) {
    const std::int32_t rest = 2 * m.margin - 2;
    return {columns * (m.icon_width + m.gap) + rest, rows * (m.icon_height + m.gap) + rest};
  }
  // An 8 x 12 grid gives 243 x 363; z is applied later, by popup_window_size and
  // float_picture_size.
  return {30 * columns + 3, 30 * rows + 3};
}

pal_rect palette_geometry::picture_cell(std::int32_t k, std::int32_t r) const {
  if (mode == palette_mode::scaled) {
    const std::int32_t left = m.margin + k * (m.icon_width + m.gap), top = m.margin + r * (m.icon_height + m.gap);
    return {left, top, left + m.icon_width, top + m.icon_height};
  }
  // Cells are 29 x 29 on a pitch of 30, which leaves one pixel between neighbours.
  return {30 * k + 1, 30 * r, 30 * k + 30, 30 * r + 29};
}

pal_size palette_geometry::popup_window_size(const pal_size& p) const {
  if (mode == palette_mode::scaled) return {p.width + 5, p.height + 4};
  return {trunc_to_int(static_cast<float>(p.width) * z) + 5, trunc_to_int(static_cast<float>(p.height) * z) + 4};
}

// The few pixels a picture has beyond its cells vanish in the division: 243 / 30 = 8. An answer of
// 0 means no usable cell, which the frame methods turn into an empty rectangle.
std::int32_t palette_geometry::popup_columns(const pal_size& p) const {
  if (mode == palette_mode::scaled) return p.width / (m.icon_width + m.gap);
  const std::int32_t s = trunc_to_int(30 * z);
  return s > 0 ? trunc_to_int(static_cast<float>(p.width) * z) / s : 0;
}

std::int32_t palette_geometry::popup_hit(const pal_size& p, std::int32_t x, std::int32_t y) const {
  const pal_size window = popup_window_size(p);
  // Negative coordinates have to be refused here, because division cuts toward zero and would put
  // them in column or row 0.
  if (x < 0 || y < 0 || x >= window.width || y >= window.height) return -1;
  std::int32_t columns, rows, column, row;
  if (mode == palette_mode::scaled) {
    columns = p.width / (m.icon_width + m.gap);
    rows = p.height / (m.icon_height + m.gap);
    column = x / (m.icon_width + m.gap);
    row = y / (m.icon_height + m.gap);
  } else {
    const std::int32_t s = trunc_to_int(30 * z);
    if (s <= 0) return -1;
    columns = trunc_to_int(static_cast<float>(p.width) * z) / s;
    rows = trunc_to_int(static_cast<float>(p.height) * z) / s;
    column = x / s;
    row = y / s;
  }
  // The window is wider than its cells: for a 243 x 363 picture at z = 1, x = 245 is inside the
  // window (248 wide) but in column 8 of 8, so no item is hit. Point (65, 40) is column 2, row 1,
  // item 10.
  if (column >= columns || row >= rows) return -1;
  return column + row * columns;
}

pal_rect palette_geometry::popup_cell_frame(const pal_size& p, std::int32_t n) const {
  const std::int32_t c = popup_columns(p);
  if (c <= 0 || n < 0) return {};
  const std::int32_t r = n / c, k = n % c;
  if (mode == palette_mode::scaled) {
    const std::int32_t dx = k * (m.icon_width + m.gap), dy = r * (m.icon_height + m.gap);
    return {m.margin + 2 + dx, m.margin + 1 + dy, m.margin + m.icon_width + 4 + dx, m.margin + m.icon_height + 2 + dy};
  }
  const std::int32_t s = trunc_to_int(30 * z);
  // Item 10 of an 8-column picture at z = 1 has the frame {64, 34, 94, 63}.
  return {4 + k * s, 4 + r * s, 4 + s + k * s, 3 + s + r * s};
}

pal_rect palette_geometry::popup_key_box(const pal_size& p, std::int32_t n) const {
  if (n < 0 || n >= 36) return {};
  if (mode == palette_mode::scaled) {
    const std::int32_t columns = p.width / m.icon_width;
    if (columns <= 0) return {};
    const std::int32_t row = n / columns + 1, col = n % columns + 1;
    const std::int32_t x = (m.icon_width + m.gap) * col - 2 + m.margin;
    const std::int32_t y = (m.icon_height + m.gap) * row + 2 * m.margin;
    return {x - m.icon_width / 2, y - m.icon_height / 2, x, y};
  }
  const float s = 30 * z;
  const std::int32_t columns = trunc_to_int(static_cast<float>(p.width) * z / s);
  if (columns <= 0) return {};
  // Row and column count from 1 here, because the box is measured back from the cell's lower-right
  // corner: item 10 of 8 columns at z = 1 gives row 2, column 3 and the box {78, 48, 91, 61}.
  const std::int32_t row = n / columns + 1, col = n % columns + 1;
  const std::int32_t x = trunc_to_int(col * s + z), y = trunc_to_int(row * s + z);
  return {x - round_to_int(13 * z), y - round_to_int(13 * z), x, y};
}

pal_size palette_geometry::float_picture_size(const pal_size& p) const {
  if (mode == palette_mode::scaled) return p;
  return {trunc_to_int(static_cast<float>(p.width) * z), trunc_to_int(static_cast<float>(p.height) * z)};
}

std::int32_t palette_geometry::float_hit(const pal_size& p, std::int32_t x, std::int32_t y) const {
  if (mode == palette_mode::zoom) return popup_hit(p, x, y);
  const std::int32_t columns = p.width / (m.icon_width + m.gap), rows = p.height / (m.icon_height + m.gap);
  // Without this test a point just inside the margin would divide to 0 and hit the first column or
  // row.
  if (x < m.margin || y < m.margin) return -1;
  const std::int32_t column = (x - m.margin) / (m.icon_width + m.gap), row = (y - m.margin) / (m.icon_height + m.gap);
  if (column >= columns || row >= rows) return -1;
  return column + row * columns;
}

pal_rect palette_geometry::float_cell_frame(const pal_size& p, std::int32_t n) const {
  const std::int32_t c = popup_columns(p);
  if (c <= 0 || n < 0) return {};
  const std::int32_t r = n / c, k = n % c;
  if (mode == palette_mode::scaled) {
    const std::int32_t dx = k * (m.icon_width + m.gap), dy = r * (m.icon_height + m.gap);
    return {m.margin + dx, m.margin + dy, m.margin + m.icon_width + 1 + dx, m.margin + m.icon_height + 1 + dy};
  }
  const std::int32_t s = trunc_to_int(30 * z);
  // The offset is z rather than the pop-up's 4 pixels: item 10 of 8 columns at z = 1 is {61, 31,
  // 91, 61}.
  const std::int32_t left = trunc_to_int(z + static_cast<float>(s * k)), top = trunc_to_int(z + static_cast<float>(s * r));
  return {left, top, left + s, top + s};
}

// A 243 x 363 picture gives 243 x 372 docked horizontally and 252 x 363 vertically.
tear_off_sizes tear_off_bar_sizes(const pal_size& p) {
  return {p, {p.width, p.height + 9}, {p.width + 9, p.height}};
}
