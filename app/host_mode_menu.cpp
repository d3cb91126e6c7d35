#include "app/host_mode_menu.h"

#include <cstdint>

#include <wx/menu.h>

#include "app/command_ids.h"

namespace {

// Puts a new command in place of the item with the old id; nothing when there is none.
void replace_item(wxMenu* menu, std::int32_t old_id, std::int32_t new_id, const char* caption) {
  for (size_t position = 0; position < menu->GetMenuItemCount(); ++position) {
    wxMenuItem* item = menu->FindItemByPosition(position);
    if (item->GetId() != cmd::wx_id(old_id)) continue;
    menu->Destroy(item);
    menu->Insert(position, cmd::wx_id(new_id), caption);
    return;
  }
}

}  // namespace

void adapt_menu_for_host_mode(wxMenuBar* bar) {
  if (bar == nullptr || bar->GetMenuCount() == 0) return;
  wxMenu* file = bar->GetMenu(0);
  replace_item(file, cmd::file_save, cmd::host_update, "&Update\tCtrl+S");
  replace_item(file, cmd::file_save_as, cmd::save_copy_as, "Save a Cop&y...");
  if (file->GetMenuItemCount() > 3) file->Destroy(file->FindItemByPosition(3));
  bar->Refresh();
}
