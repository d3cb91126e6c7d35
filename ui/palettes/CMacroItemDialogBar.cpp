/*
 * Fills the clip bar with a folder selector, the clip palette and a bottom row for the count and
 * the sort order. Choosing a folder drives the palette, and the palette answers through two
 * callbacks that rewrite the labels. The selector's entries are told apart by position alone, so
 * filling it and reading a choice must agree on the order. While the bar floats, its window's
 * width is corrected after a resize.
 */
#include "ui/palettes/CMacroItemDialogBar.h"

#include <cstdio>

#include <wx/aui/framemanager.h>
#include <wx/aui/floatpane.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/user_data_folders.h"
#include "ui/controls/CSeparatorComboBox.h"
#include "ui/palettes/CMacroItemFolderDialog.h"
#include "ui/palettes/CMacroPalette.h"
#include "ui/palettes/clip_cards.h"

namespace {

// Entries 0 and 1 are the fixed ones fill_folders appends first; entry 2 is the first named
// folder.
constexpr int k_first_folder_entry = 2;

}  // namespace

// Zero counts as singular: 0 gives "   0 clip", 12 gives "  12 clips".
std::string clip_count_text(int count) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%4d %s", count, count > 1 ? "clips" : "clip");
  return buffer;
}

// The palette loads the default folder in its own constructor, before the callbacks are set, so
// the labels are filled by hand at the end.
CMacroItemDialogBar::CMacroItemDialogBar(wxWindow* parent) : COccupiedBar(parent, "Clips", wxSize(279, 300)) {
  SetMinFloatingSize(160, 160);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  folders_ = new CSeparatorComboBox(this, 1006, wxDefaultSize);
  folders_->SetPopupMaxHeight(300);
  folders_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { choose_folder(e.GetSelection()); });
  sizer->Add(folders_, 0, wxEXPAND | wxALL, 4);
  palette_ = new CMacroPalette(this, 1005);
  palette_->on_count_changed = [this] { show_count(); };
  palette_->on_sorted = [this] { show_order(); };
  sizer->Add(palette_, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  count_ = new wxStaticText(this, wxID_ANY, wxString());
  order_ = new wxStaticText(this, 1007, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
  order_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { palette_->ToggleSortOrder(); });
  row->Add(count_, 0, wxALIGN_CENTER_VERTICAL);
  row->AddStretchSpacer();
  row->Add(order_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  sizer->Add(row, 0, wxEXPAND | wxALL, 2);
  SetSizer(sizer);
  SetSize(wxSize(279, 300));
  Bind(wxEVT_SIZE, &CMacroItemDialogBar::OnSize, this);
  fill_folders();
  show_count();
  show_order();
}

void CMacroItemDialogBar::fill_folders() {
  folders_->Clear();
  folders_->ClearSeparators();
  folders_->Append(wxString(k_default_clips_entry.data(), k_default_clips_entry.size()));
  folders_->Append(wxString(k_manage_folders_entry.data(), k_manage_folders_entry.size()));
  const std::vector<std::string> folders = list_clip_folders();
  for (const std::string& name : folders) folders_->Append(wxString::FromUTF8(name));
  // A line parts the fixed entries from the folders.
  if (!folders.empty()) folders_->AddSeparator(1);
  folders_->SetSelection(0);
}

// Entry 1 opens the folder dialog and loads nothing. Entry 0 passes an empty name, which stands
// for the default clips; entry 3 passes the text of the second named folder.
void CMacroItemDialogBar::choose_folder(int index) {
  if (index == 1) {
    CMacroItemFolderDialog dialog(this);
    if (dialog.ShowModal() == wxID_OK) fill_folders();
    folders_->SetSelection(0);
    return;
  }
  order_->SetLabel(wxString());
  palette_->SetFolder(index >= k_first_folder_entry ? folders_->GetString(static_cast<unsigned>(index)).utf8_string()
                                                     : std::string());
  show_count();
  // SetFolder reports a new count but not a new order, so the order label is renewed here.
  show_order();
}

void CMacroItemDialogBar::show_count() {
  count_->SetLabel(clip_count_text(palette_->Count()));
  Layout();
}

void CMacroItemDialogBar::show_order() {
  order_->SetLabel(palette_->sort_order() == 0 ? "Ascending View" : "Descending View");
  Layout();
}

void CMacroItemDialogBar::OnSize(wxSizeEvent& e) {
  e.Skip();
  auto* floating = dynamic_cast<wxAuiFloatingFrame*>(GetParent());
  const int width = e.GetSize().GetWidth();
  if (!floating || width <= 0 || e.GetSize().GetHeight() <= 0) return;
  const int snapped = snap_clip_bar_width(width);
  if (snapped == width) return;
  // The frame's client holds the bar and whatever the frame puts beside it.
  const wxSize client = floating->GetClientSize();
  // Only the difference is applied: a bar 290 wide in a client of 296, snapped to 279, makes the
  // client 285.
  floating->SetClientSize(client.GetWidth() + snapped - width, client.GetHeight());
}

// True means the point lay over the bar, even if the palette could scroll no further.
bool CMacroItemDialogBar::ScrollAt(int rows, int x, int y) {
  if (!GetScreenRect().Contains(x, y)) return false;
  palette_->ScrollBy(rows);
  return true;
}
