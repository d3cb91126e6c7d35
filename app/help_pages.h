#pragma once
// The help the program shows itself, in a window of its own, where no web
// browser is needed: the keys of the window (what its accelerator table, the
// editor's shortcuts and the view's own keys do, commands named by the menus'
// captions), the tips of the day, and the maker's pages.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/shortcut_tables.h"

// One line of the list of keys: the keys (as the tables write them) and what they do.
struct shortcut_row {
  std::vector<std::string> keys;
  std::string what;                  // "Edit > Refresh", or the item the keys insert
  std::int32_t command = 0;          // the command the keys run (0: they insert `item`)
  std::optional<palette_item> item;
};
struct shortcut_list {
  std::vector<shortcut_row> commands;  // in menu order, then the keys of no menu
  std::vector<shortcut_row> building;  // the templates the Ctrl keys insert
};

// The keys of the main window (accelerator table 128 and menu 128).
shortcut_list shortcut_rows();

// The page as HTML text.
std::string shortcut_keys_page();
