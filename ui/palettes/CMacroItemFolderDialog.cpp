/*
 * Lets the user create, rename and delete clip folders from a sorted list. Each action first calls
 * a folder function that returns a message, and the list changes only when that message is empty,
 * so a refused action leaves the entries as they were. New and Rename share one prompt, which also
 * carries out the naming.
 */
#include "ui/palettes/CMacroItemFolderDialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

#include "core/services/user_data_folders.h"
#include "platform/notifier.h"
#include "ui/palettes/clip_folder_names.h"

namespace {

void show(const std::string& message) {
  vq::platform::get_notifier().show_ok(message, vq::platform::message_style::error);
}

}  // namespace

CMacroItemFolderDialog::CMacroItemFolderDialog(wxWindow* parent)
    : wxDialog(parent, 2301, "Manage Clip forders") {
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  list_ = new wxListBox(this, 1280, wxDefaultPosition, wxSize(180, 160), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
  for (const std::string& name : list_clip_folders()) list_->Append(wxString::FromUTF8(name));
  list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { update_buttons(); });
  sizer->Add(list_, 1, wxEXPAND | wxALL, 8);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  auto* create = new wxButton(this, 1281, "New");
  rename_ = new wxButton(this, 1282, "Rename");
  delete_ = new wxButton(this, 1283, "Delete");
  // Close ends the dialog with wxID_OK, the result on which the clip bar fills its selector again.
  auto* close = new wxButton(this, wxID_OK, "Close");
  close->SetDefault();
  create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_new(); });
  rename_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_rename(); });
  delete_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_delete(); });
  for (wxButton* b : {create, rename_, delete_, close}) buttons->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
  sizer->Add(buttons, 0, wxALL, 8);
  SetSizerAndFit(sizer);
  update_buttons();
}

// Rename and Delete need a selected entry. The handlers call this after changing the list, since
// changes made by code send no wxEVT_LISTBOX.
void CMacroItemFolderDialog::update_buttons() {
  const bool selected = list_->GetSelection() != wxNOT_FOUND;
  rename_->Enable(selected);
  delete_->Enable(selected);
}

// An empty old name means a new folder. When a name comes back, name_clip_folder has already
// accepted it, so the callers have only the list to update. After a refusal the prompt opens again
// with the text just typed, not with the old name.
std::string CMacroItemFolderDialog::ask_name(const wxString& caption, const wxString& prompt,
                                             const std::string& old_name) {
  std::string typed = old_name;
  for (;;) {
    wxTextEntryDialog dialog(this, prompt, caption, wxString::FromUTF8(typed));
    if (dialog.ShowModal() != wxID_OK) return {};
    typed = dialog.GetValue().utf8_string();
    const std::string message = name_clip_folder(get_clips_folder(), old_name, typed);
    if (message.empty()) return typed;
    show(message);
  }
}

void CMacroItemFolderDialog::on_new() {
  const std::string name = ask_name("Folder Name", "Enter a folder name", {});
  if (!name.empty()) list_->Append(wxString::FromUTF8(name));
  update_buttons();
}

void CMacroItemFolderDialog::on_rename() {
  const int at = list_->GetSelection();
  if (at == wxNOT_FOUND) return;
  const std::string old_name = list_->GetString(static_cast<unsigned>(at)).utf8_string();
  const std::string name = ask_name("New Folder Name", "Enter a new folder name", old_name);
  if (name.empty()) return;
  // Removed and appended rather than changed in place, so that the sorted list puts the new name
  // where it belongs.
  list_->Delete(static_cast<unsigned>(at));
  list_->Append(wxString::FromUTF8(name));
  update_buttons();
}

void CMacroItemFolderDialog::on_delete() {
  const int at = list_->GetSelection();
  if (at == wxNOT_FOUND) return;
  if (!vq::platform::get_notifier().ask_yes_no("Do you want to delete the folder? ",
                                               vq::platform::message_style::question)) {
    return;
  }
  const std::string message = delete_clip_folder(get_clips_folder(), list_->GetString(static_cast<unsigned>(at)).utf8_string());
  if (!message.empty()) {
    show(message);
    // The entry stays, as the folder was not deleted.
    return;
  }
  list_->Delete(static_cast<unsigned>(at));
  update_buttons();
}
