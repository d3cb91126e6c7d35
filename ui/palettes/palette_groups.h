#pragma once
// The groups of the template and symbol palettes: the engine's group number,
// the key letter of the button, the resource ids the pictures were known by, and
// the grid of the pop-up (columns x rows) in each display mode.
#include <array>
#include <cstdint>
#include <span>

struct palette_group_row {
  std::int32_t group;
  char key;
  std::int32_t zoom_button, zoom_popup;   // resource ids of the zoom-mode pictures
  std::int32_t scaled_button, scaled_popup;  // first of the four scaled-icon ids
  std::int32_t zoom_columns, zoom_rows;
  std::int32_t scaled_columns, scaled_rows;
};

enum class palette_kind : std::int32_t { template_items = 0, symbol_items = 1 };

// The 18 rows of a palette, in button order.
std::span<const palette_group_row> palette_groups(palette_kind kind);

// The letters of the strips' buttons and of the pop-ups' cells.
inline constexpr const char* k_template_keys = "1234567890ABCDEFGH";
inline constexpr const char* k_symbol_keys = "IJKLMNOPQRSTUVWXYZ";
inline constexpr const char* k_item_keys = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The 36 tear-off bars: the key their layout is saved under, kind and group.
struct tear_off_row {
  const char* key;
  palette_kind kind;
  std::int32_t group;
};
std::span<const tear_off_row> tear_off_bars();
// The bar index of a group's tear-off bar; -1 when none.
std::int32_t tear_off_index(palette_kind kind, std::int32_t group);
