/*
 * Turns menu entries loaded from resources into wxWidgets menus. Both builders leave the entries
 * to fill_menu, which calls itself for nested popups. Ids go through cmd::wx_id when items are
 * added and again when remove_menu_items looks them up, so the two must keep the same mapping.
 */
#include "app/wx_menu_builder.h"

#include <wx/menu.h>

#include "app/command_ids.h"

namespace {

wxString caption_of(const menu_entry& e) { return wxString::FromUTF8(e.caption); }

}  // namespace

void fill_menu(wxMenu* menu, const std::vector<menu_entry>& items) {
  for (const menu_entry& e : items) {
    switch (e.what) {
      case menu_entry::kind::separator:
        menu->AppendSeparator();
        break;
      case menu_entry::kind::command:
        menu->Append(cmd::wx_id(e.id), caption_of(e), wxString(), e.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
        break;
      case menu_entry::kind::popup: {
        auto* sub = new wxMenu;
        fill_menu(sub, e.items);
        // The parent menu takes ownership of `sub` here, so it is not deleted in this code.
        menu->AppendSubMenu(sub, caption_of(e));
        break;
      }
    }
  }
}

wxMenuBar* build_menu_bar(std::int32_t resource_id) {
  const auto menu = load_menu(resource_id);
  if (!menu) return nullptr;
  auto* bar = new wxMenuBar;
  for (const menu_entry& e : *menu) {
    // A menu bar holds only menus, so top-level commands and separators are skipped.
    if (e.what != menu_entry::kind::popup) continue;
    auto* sub = new wxMenu;
    fill_menu(sub, e.items);
    bar->Append(sub, caption_of(e));
  }
  return bar;
}

wxMenu* build_popup_menu(std::int32_t resource_id) {
  const auto menu = load_menu(resource_id);
  if (!menu || menu->empty() || (*menu)[0].what != menu_entry::kind::popup) return nullptr;
  auto* m = new wxMenu;
  fill_menu(m, (*menu)[0].items);
  // Attached to no bar or parent menu, so the caller owns it.
  return m;
}

void remove_menu_items(wxMenuBar* bar, std::initializer_list<std::int32_t> commands) {
  if (!bar) return;
  for (const std::int32_t command : commands) {
    // FindItem also searches submenus and sets `owner` to the menu holding the item, the one that
    // must destroy it. The search repeats because a command may appear in several menus.
    wxMenu* owner = nullptr;
    while (wxMenuItem* item = bar->FindItem(cmd::wx_id(command), &owner)) owner->Destroy(item);
  }
}
