#pragma once
// Where everything of a palette lies, in pixels: the strip's buttons, the
// pop-up's picture and cells, the tear-off window's cells, the key letters, and
// the sizes of the bars. Scaled-icon mode takes the metrics of a scale code;
// zoom mode multiplies the 100 % design by z = zoom / 100.
#include <cstdint>

#include "platform/dc/dc_types.h"
#include "ui/palettes/CPaletteScale.h"

struct pal_size {
  std::int32_t width = 0, height = 0;
  bool operator==(const pal_size&) const = default;
};
using pal_rect = vq::platform::irect;

struct palette_geometry {
  palette_mode mode = palette_mode::scaled;
  palette_metrics m = k_palette_metrics[0];  // scaled-icon mode
  float z = 1.0f;                            // zoom mode

  // --- The strip of group buttons ---
  pal_rect button_rect(std::int32_t index, std::int32_t client_height) const;
  // Scaled-icon mode: the strip's preferred size.
  pal_size strip_preferred_size() const;
  // A strip narrower than its 18 buttons (a floating palette sized so) wraps
  // them: rows of `per_row` buttons, the client height shared among the rows.
  pal_rect button_rect(std::int32_t index, std::int32_t client_height, std::int32_t per_row) const;
  // The buttons a row of that width holds whole (1 to 18), and the height one
  // row takes (the strip's preferred height).
  std::int32_t strip_buttons_per_row(std::int32_t width) const;
  std::int32_t strip_row_height() const;
  // The box of a button's key letter, ending at the button's lower-right corner.
  pal_rect button_key_box(const pal_rect& button) const;
  // The width one cell of the strip takes (the Apps-key access opens cell i at (i + 0.5) x it).
  std::int32_t strip_cell_width(std::int32_t zoom_mode_percent) const;

  // --- The pop-up of a group ---
  // The picture of a grid of columns x rows cells.
  pal_size popup_picture_size(std::int32_t columns, std::int32_t rows) const;
  // Where cell (column, row) lies in the picture, and the size it takes there.
  pal_rect picture_cell(std::int32_t column, std::int32_t row) const;
  // The pop-up window for a picture: the picture at (3, 2) and a frame.
  pal_size popup_window_size(const pal_size& picture) const;
  // The item under a point of the pop-up (client coordinates); -1 when none.
  std::int32_t popup_hit(const pal_size& picture, std::int32_t x, std::int32_t y) const;
  // The frame of an item's cell in the pop-up.
  pal_rect popup_cell_frame(const pal_size& picture, std::int32_t item) const;
  // The key letter's box of an item (the first 36 items have one); empty otherwise.
  pal_rect popup_key_box(const pal_size& picture, std::int32_t item) const;
  std::int32_t popup_columns(const pal_size& picture) const;

  // --- The tear-off window's content (the metrics of scale code 1) ---
  pal_size float_picture_size(const pal_size& picture) const;
  std::int32_t float_hit(const pal_size& picture, std::int32_t x, std::int32_t y) const;
  pal_rect float_cell_frame(const pal_size& picture, std::int32_t item) const;
};

// The sizes of a tear-off bar for the picture it shows: floating, docked
// horizontally (a 9-pixel edge below) and vertically (9 pixels beside).
struct tear_off_sizes {
  pal_size floating, horizontal, vertical;
};
tear_off_sizes tear_off_bar_sizes(const pal_size& picture);
