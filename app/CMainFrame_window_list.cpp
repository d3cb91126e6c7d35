// The Window menu's list of the open documents, as the tabs name them: the first
// nine numbered, the active one ticked, and "More Windows..." for all of them
// when there are more. A GTK menu has its size by the time it says it opens, so
// items added then are reached only by scrolling: the list is kept as the
// documents stand whenever the window is idle, and the menu opens with it.
#include <algorithm>
#include <utility>
#include <vector>

#include <wx/choicdlg.h>
#include <wx/menu.h>

#include "app/CMainFrame.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"

namespace {

constexpr std::int32_t k_listed_windows = 9;

bool is_window_list_item(const wxMenuItem* item) {
  const int id = item->GetId();
  return id >= cmd::wx_id(cmd::first_document_window) && id <= cmd::wx_id(cmd::more_windows);
}

// A tab's text as a menu item shows it: its '&' is no mnemonic.
wxString menu_text(const wxString& text) {
  wxString out = text;
  out.Replace("&", "&&");
  return out;
}

}  // namespace

void CMainFrame::bind_window_list() {
  Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
    e.Skip();
    wxMenuBar* bar = GetMenuBar();
    const int index = bar ? bar->FindMenu("Window") : wxNOT_FOUND;
    if (index != wxNOT_FOUND) fill_window_list(bar->GetMenu(static_cast<size_t>(index)));
  });
  for (std::int32_t i = 0; i < k_listed_windows; ++i) {
    on_command(*this, cmd::first_document_window + i, [this, i] {
      if (i < static_cast<std::int32_t>(notebook_->GetPageCount())) notebook_->SetSelection(static_cast<size_t>(i));
    });
  }
  on_command(*this, cmd::more_windows, [this] { choose_more_windows(); });
}

void CMainFrame::fill_window_list(wxMenu* menu) {
  // The list as the documents stand: its items' texts, the active one's ticked.
  std::vector<std::pair<wxString, bool>> wanted;
  const size_t pages = notebook_->GetPageCount();
  const size_t numbered = std::min<size_t>(pages, k_listed_windows);
  const int active = notebook_->GetSelection();
  for (size_t i = 0; i < numbered; ++i) {
    wanted.emplace_back(wxString::Format("&%d %s", static_cast<int>(i + 1), menu_text(notebook_->GetPageText(i))),
                        static_cast<int>(i) == active);
  }
  if (pages > numbered) wanted.emplace_back("&More Windows...", false);
  if (menu == listed_menu_ && wanted == listed_windows_) return;
  listed_menu_ = menu;
  listed_windows_ = wanted;
  // The list that stands goes, with the separator before it.
  const wxMenuItemList items = menu->GetMenuItems();
  for (wxMenuItem* item : items) {
    if (is_window_list_item(item)) menu->Destroy(item);
  }
  const size_t count = menu->GetMenuItemCount();
  if (count > 0 && menu->FindItemByPosition(count - 1)->IsSeparator()) menu->Destroy(menu->FindItemByPosition(count - 1));
  if (wanted.empty()) return;
  menu->AppendSeparator();
  for (size_t i = 0; i < numbered; ++i) {
    const int id = cmd::wx_id(cmd::first_document_window + static_cast<std::int32_t>(i));
    menu->AppendCheckItem(id, wanted[i].first);
    menu->Check(id, wanted[i].second);
  }
  if (pages > numbered) menu->Append(cmd::wx_id(cmd::more_windows), wanted.back().first);
}

void CMainFrame::choose_more_windows() {
  wxArrayString names;
  for (size_t i = 0; i < notebook_->GetPageCount(); ++i) names.Add(notebook_->GetPageText(i));
  wxSingleChoiceDialog dialog(this, "Select Window:", "Select Window", names);
  dialog.SetSelection(std::max(0, notebook_->GetSelection()));
  if (dialog.ShowModal() == wxID_OK && dialog.GetSelection() >= 0)
    notebook_->SetSelection(static_cast<size_t>(dialog.GetSelection()));
}
