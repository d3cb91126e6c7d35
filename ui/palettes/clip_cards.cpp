/*
 * Computes where clip cards go in a client area and draws the card of one equation. The grid
 * functions are plain arithmetic on sizes and share the cell steps, so hit testing and row
 * clamping work on the clip_grid that layout_clip_cells returns. Both card functions read the text
 * into an editor of their own and use the same layout step, so the zoom reported is the zoom
 * drawn.
 */
#include "ui/palettes/clip_cards.h"

#include <algorithm>
#include <cmath>

#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/equation_image.h"
#include "platform/dc/dc.h"

namespace {

constexpr std::int32_t k_cell_step_x = 115, k_cell_step_y = 105, k_cell_margin = 11;
constexpr std::int32_t k_cell_width = 114, k_cell_height = 104;
constexpr std::int32_t k_card_zoom = 300;

}  // namespace

clip_grid layout_clip_cells(std::int32_t cw, std::int32_t ch) {
  clip_grid g;
  if (cw < 23 || ch < 23) return g;
  g.columns = (cw - 23) / k_cell_step_x;
  if (g.columns <= 0) {
    g.columns = 0;
    return g;
  }
  // The extra row is the one cut off at the bottom. A client area of 253 by 128 gives 2 columns
  // and 2 rows: the columns start at 11 and 126, and the second row runs from 116 to 220, past the
  // lower edge.
  g.rows = (ch - 23) / k_cell_step_y + 1;
  for (std::int32_t r = 0; r < g.rows; ++r) {
    for (std::int32_t k = 0; k < g.columns; ++k) {
      const std::int32_t left = k_cell_margin + k_cell_step_x * k, top = k_cell_margin + k_cell_step_y * r;
      g.cells.push_back({left, top, left + k_cell_width, top + k_cell_height});
    }
  }
  return g;
}

std::int32_t snap_clip_bar_width(std::int32_t requested) {
  constexpr std::int32_t k_min_width = 160;
  std::int32_t width = requested;
  if (requested > 94) {
    const std::int32_t k = (requested - 95) / k_cell_step_x;
    // A request of 209 gives k = 0 and so 164; 210 gives k = 1 and 49 + 230 = 279; 325 gives k = 2
    // and 394.
    width = k >= 1 ? 49 + k_cell_step_x * (k + 1) : 164;
  }
  return std::max(width, k_min_width);
}

std::int32_t clip_cell_at(const clip_grid& grid, std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < grid.cells.size(); ++i) {
    const pal_rect& c = grid.cells[i];
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t clamp_first_row(std::int32_t first_row, std::int32_t count, const clip_grid& grid) {
  if (grid.columns <= 0) return 0;
  // Rounds up, so a partly filled last row counts: 10 clips in 3 columns need 4 rows.
  const std::int32_t needed = (count + grid.columns - 1) / grid.columns;
  first_row = std::min(first_row, needed);
  // grid.rows includes the cut-off row, hence the + 1, which lets the last clips scroll fully into
  // view. With 4 rows needed and a grid of 3, the first row can be at most 2. A negative result,
  // when everything fits, becomes 0 below.
  first_row = std::min(first_row, needed - grid.rows + 1);
  return std::max(first_row, 0);
}

namespace {

// Lays the clip out at the zoom of its card; false when the text holds no equation.
bool lay_out_card(ceqn_editor& ed, std::string_view native_text) {
  if (!read_native_document(ed, native_text) || !ed.root) return false;
  ed.caret_to_root_start();
  ed.set_view_rate(k_card_zoom);
  // Measured after the zoom is set, because the bounds depend on it.
  const myrect b = equation_ink_bounds(*ed.root);
  if (b.width() > k_card_picture_width || b.height() > k_card_picture_height) {
    // The tighter direction decides. Ink of 172 by 61 gives factors 0.5 and 1, so the zoom drops
    // from 300 to 150. The inner max avoids a division by zero for ink without width or height.
    const double f = std::min(static_cast<double>(k_card_picture_width) / std::max(1, b.width()),
                              static_cast<double>(k_card_picture_height) / std::max(1, b.height()));
    // Rounding down keeps the ink from growing past the area, and a very large equation still gets
    // a zoom of at least 1.
    ed.set_view_rate(std::max(1, static_cast<std::int32_t>(std::floor(k_card_zoom * f))));
  }
  return true;
}

}  // namespace

std::optional<std::int32_t> clip_card_zoom(std::string_view native_text) {
  ceqn_editor ed;
  if (!lay_out_card(ed, native_text)) return std::nullopt;
  return ed.zoom;
}

std::unique_ptr<vq::platform::cairo_dc> clip_card_picture(std::string_view native_text) {
  ceqn_editor ed;
  if (!lay_out_card(ed, native_text)) return nullptr;
  // Measured again because lay_out_card may have lowered the zoom after its own measurement.
  const myrect b = equation_ink_bounds(*ed.root);
  auto card = std::make_unique<vq::platform::cairo_dc>(k_card_width, k_card_height);
  using vq::platform::rgb;
  card->fill_rect({0, 0, k_card_width, k_card_height}, vq::platform::solid_brush(rgb(255, 255, 255)));
  // The card's edge: a light frame with a darker lower-right shadow.
  card->fill_rect({0, 0, k_card_width, 1}, vq::platform::solid_brush(rgb(200, 200, 200)));
  card->fill_rect({0, 0, 1, k_card_height}, vq::platform::solid_brush(rgb(200, 200, 200)));
  // Painted after the light edges, so the shadow wins where they meet in the corners.
  card->fill_rect({k_card_width - 2, 0, k_card_width, k_card_height}, vq::platform::solid_brush(rgb(150, 150, 150)));
  card->fill_rect({0, k_card_height - 2, k_card_width, k_card_height}, vq::platform::solid_brush(rgb(150, 150, 150)));
  card->set_bk_mode(vq::platform::background_mode::transparent);
  ceqn_draw renderer;
  renderer.set_editor(&ed);
  // Centres the ink, not the equation's origin, by taking off the ink's own offset. With a width
  // of 40 and a left of -3 the origin is 12 + 23 + 3 = 38, which puts the ink's left edge at 35.
  const mypoint origin(k_card_picture_left + (k_card_picture_width - b.width()) / 2 - b.left,
                       k_card_picture_top + (k_card_picture_height - b.height()) / 2 - b.top);
  renderer.draw_node_plain(*card, ed.root, origin, myrect(-k_card_width, -k_card_height, 2 * k_card_width, 2 * k_card_height));
  return card;
}
