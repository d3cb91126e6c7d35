#pragma once
// The keys of a main window and what each does, as the window decides it: the
// frame's accelerator table first (its keys never reach the view), then the
// editor's shortcuts (the Ctrl+T, Ctrl+K and Ctrl+G prefixes and the Ctrl row of
// templates), then the view's own rows. The help's list of keys is made from it,
// so that it shows the keys the window has.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/accelerator_resource.h"
#include "app/virtual_keys.h"
#include "editor/shortcut_tables.h"

struct window_key {
  std::string name;                  // as the tables write keys ("Ctrl+Shift+K")
  key_press key;
  std::int32_t command = 0;          // the command the key runs; 0 when it inserts `item`
  std::optional<palette_item> item;  // the template or symbol the key inserts
};

// In that order; a key an earlier source takes is not listed again. Keys without a
// name (the extra key next to the left Shift, a second backslash) are left out.
std::vector<window_key> window_keys(const std::vector<accelerator>& accelerators);
