#pragma once
// What the mouse is over in a palette: an item (-1 none) and a value that goes
// with it (a pressed state, a part of the item). The palettes repaint only when
// either changes.
#include <cstdint>

struct hover_mark {
  std::int32_t node = -1;
  std::int32_t value = 0;
};

// Remembers (node, value); true when either differs from what was remembered.
inline bool hover_changed(hover_mark& remembered, std::int32_t node, std::int32_t value = 0) {
  if (remembered.node == node && remembered.value == value) return false;
  remembered = {node, value};
  return true;
}
