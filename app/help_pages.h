#pragma once
// The help the program shows itself, in a window of its own, where no web
// browser is needed: the keys of the menus' commands (the accelerator table,
// named by the menus' captions), the tips of the day, and the maker's pages.
#include <string>

// The page as HTML text.
std::string shortcut_keys_page();
