#pragma once
// Menus kept as data (resources/menus/<id>.txt): a tree of popups, commands and
// separators, read into this form and built into the toolkit's menus by the
// frames.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct menu_entry {
  enum class kind { command, separator, popup };
  kind what = kind::command;
  std::int32_t id = 0;             // command id (commands only)
  std::string caption;             // with '&' mnemonics and a "\t" shortcut text
  bool checkable = false;          // the item can carry a tick
  std::vector<menu_entry> items;   // popups only
};

// Reads a menu text: one entry a line, POPUP "caption" ... END, ITEM id "caption"
// (followed by CHECK for an item that can carry a tick), SEPARATOR; '#' starts a comment line. Nothing on a malformed text (a line it does
// not know, an unclosed popup).
std::optional<std::vector<menu_entry>> parse_menu(std::string_view text);

// The compiled-in menu resource with that id, parsed; nothing when it is missing.
std::optional<std::vector<menu_entry>> load_menu(std::int32_t id);

// The first command entry with that id, searching depth-first; null when none.
const menu_entry* find_menu_command(const std::vector<menu_entry>& menu, std::int32_t id);
