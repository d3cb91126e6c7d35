#pragma once
// The clip palette's cards without a window: the grid of card cells for a
// client size, and the card picture of an equation (drawn by the engine,
// fitted into the card's picture area).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/dc/cairo_dc.h"
#include "ui/palettes/palette_geometry.h"

inline constexpr std::int32_t k_card_width = 110;
inline constexpr std::int32_t k_card_height = 85;
// The equation's area inside a card.
inline constexpr std::int32_t k_card_picture_left = 12, k_card_picture_top = 12;
inline constexpr std::int32_t k_card_picture_width = 86, k_card_picture_height = 61;
// A drag over these bands scrolls the palette.
inline constexpr std::int32_t k_clip_scroll_zone = 30;

struct clip_grid {
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::vector<pal_rect> cells;  // row by row, each 114 x 104
};
// Whole columns of 115 pixels after a margin of 23; rows of 105, one more than
// fit whole. No cells without a whole column or below a height of 23.
clip_grid layout_clip_cells(std::int32_t client_width, std::int32_t client_height);
// The cell holding the point; -1 for none.
std::int32_t clip_cell_at(const clip_grid& grid, std::int32_t x, std::int32_t y);
// The first visible row after clamping for `count` clips; the scroll range's rows.
std::int32_t clamp_first_row(std::int32_t first_row, std::int32_t count, const clip_grid& grid);

// The width a floating clip bar takes when the user drags it to `requested`
// pixels: whole columns of cards, 49 + 115 (k + 1) for the most k >= 1 with
// 115 k + 95 <= requested (164 when there is none); a request of 94 or less is
// taken as it is; at least 160 in any case.
std::int32_t snap_clip_bar_width(std::int32_t requested);

// The card picture (110 x 85) of an equation; nothing when the text holds
// none. The equation keeps its size up to three times the normal size, and
// is made smaller to fit the picture area.
std::unique_ptr<vq::platform::cairo_dc> clip_card_picture(std::string_view native_text);
// The zoom the card shows the clip at; nothing when the text holds none.
std::optional<std::int32_t> clip_card_zoom(std::string_view native_text);
