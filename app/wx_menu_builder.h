#pragma once
// Builds the toolkit's menus from the menu resources.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/menu_resource.h"

class wxMenu;
class wxMenuBar;

// The popups of the resource as a menu bar; null when the resource is missing.
wxMenuBar* build_menu_bar(std::int32_t resource_id);
// The first popup of the resource as a menu; null when missing.
wxMenu* build_popup_menu(std::int32_t resource_id);
// One popup's entries into a menu.
void fill_menu(wxMenu* menu, const std::vector<menu_entry>& items);
// Takes the items of these commands out of every menu of the bar.
void remove_menu_items(wxMenuBar* bar, std::initializer_list<std::int32_t> commands);
