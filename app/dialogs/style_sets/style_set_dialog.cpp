/*
 * Runs the dialog that applies, creates, overwrites, renames and deletes style sets kept as files
 * in one folder. Preview changes the open document directly, and Cancel puts back a snapshot taken
 * at the start; changes to the files are not undone. New and Rename go through ask_name, which
 * repeats its prompt until create or rename returns true, so for these two the result means "stop
 * asking" rather than success.
 */
#include "app/dialogs/style_sets/style_set_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "app/CVelmorantDocument.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/dialogs/dialog_messages.h"
#include "app/dialogs/wrapped_text.h"
#include "app/window_accessors.h"
#include "core/services/message_texts.h"
#include "core/services/text_helpers.h"
#include "core/services/user_data_folders.h"
#include "ui/controls/CIconListBox.h"

namespace {

enum : int { id_preview = 1105, id_new = 1106, id_reassign = 1108, id_rename = 1110, id_delete = 1111,
             id_make_default = 1112 };

void show_message(std::int32_t id) { tell(load_message_text(id)); }

void file_error(const std::filesystem::path& file) {
  vq::platform::get_notifier().show_ok("The style set file could not be written or renamed:\n" + file.string(),
                                       vq::platform::message_style::error);
}

}  // namespace

style_set_dialog::style_set_dialog(wxWindow* parent, CVelmorantDoc* doc, std::filesystem::path folder)
    : wxDialog(parent, wxID_ANY, "StyleSet"), doc_(doc), folder_(std::move(folder)) {
  // Must be taken before any preview can change the document, since cancel restores exactly this
  // state.
  if (doc_) snapshot_ = std::make_unique<document_style_snapshot>(*doc_);
  auto* top = new wxBoxSizer(wxVERTICAL);
  const auto add_text = [&](const char* text) { top->Add(new_wrapped_text(this, text, 420), 0, wxALL, 8); };
  add_text(
      "Before creating a 'New' StyleSet or 'Reassign' settings to an existing list, please make sure that you have the "
      "desired settings in the current topmost editor window correctly.");
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  list_ = new CIconListBox(this, 1113, wxSize(220, 220));
  row->Add(list_, 1, wxEXPAND | wxALL, 6);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const std::pair<int, const char*> ids[] = {{wxID_OK, "Apply"},          {wxID_CANCEL, "Cancel"},
                                             {id_preview, "&Preview"},     {id_new, "&New"},
                                             {id_reassign, "&Reassign"},   {id_rename, "Rename"},
                                             {id_delete, "&Delete"},       {id_make_default, "&Make Default"}};
  for (const auto& [id, label] : ids) buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | wxALL, 2);
  row->Add(buttons, 0, wxALL, 6);
  top->Add(row, 1, wxEXPAND);
  add_text(
      "'New' or 'Reassign' button copies the following settings from the current window and stores the values as a "
      "StyleSet: all values specified in Define Spacing, Style, Size and Shape panes in the Equation Preferences "
      "dialog, and Document color list.");
  add_text("'Make Default' applies the selected StyleSet item to all upcomming new equation windows.");
  SetSizerAndFit(top);
  refill("");
  // The buttons that need an entry wake up when the list is used.
  for (int id : {id_delete, id_reassign, id_rename, id_make_default}) FindWindow(id)->Disable();
  list_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    for (int id : {id_delete, id_reassign, id_rename, id_make_default}) FindWindow(id)->Enable();
    e.Skip();
  });

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { preview(); }, id_preview);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ask_name(false); }, id_new);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { reassign(); }, id_reassign);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ask_name(true); }, id_rename);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { remove(); }, id_delete);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { make_default(); }, id_make_default);
  // Closes whatever preview returns; with no entry selected the dialog ends without applying a
  // set.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    preview();
    EndModal(wxID_OK);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    cancel();
    EndModal(wxID_CANCEL);
  }, wxID_CANCEL);
  // Closing the window counts as Cancel, so a previewed style does not stay in the document.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
    cancel();
    EndModal(wxID_CANCEL);
  });
}

style_set_dialog::~style_set_dialog() = default;

// Rebuilds the list from the folder. An empty name asks for no selection, and a name that is not
// found selects nothing.
void style_set_dialog::refill(const std::string& selection) {
  list_->Clear();
  for (const std::string& name : list_style_sets(folder_)) list_->AddTextItem(wxString::FromUTF8(name));
  if (!selection.empty()) select(selection);
}

void style_set_dialog::select(const std::string& name) {
  const int at = list_->FindString(wxString::FromUTF8(name), true);
  if (at != wxNOT_FOUND) list_->SetSelection(at);
}

std::optional<std::string> style_set_dialog::selected() const {
  const int at = list_->GetSelection();
  if (at == wxNOT_FOUND) return std::nullopt;
  return list_->GetString(static_cast<unsigned>(at)).utf8_string();
}

// Applies the selected file to the document itself, not to a copy; false if nothing is selected,
// there is no document or applying fails.
bool style_set_dialog::preview() {
  const auto name = selected();
  if (!name || !doc_) return false;
  return doc_->ApplyStyleSetFile(style_set_file(folder_, *name).string());
}

// Trims the name before checking it against the listed ones. A refusal is reported here, so
// callers only see an empty result and need no message of their own. In rename mode the selected
// index tells the check which entry is being renamed.
std::optional<std::string> style_set_dialog::checked_name(const std::string& typed, bool rename_mode) const {
  std::string name = typed;
  trim_blanks(name);
  std::vector<std::string> names;
  for (unsigned i = 0; i < list_->GetCount(); ++i) names.push_back(list_->GetString(i).utf8_string());
  if (const auto refused = check_style_set_name(names, name, rename_mode, list_->GetSelection())) {
    show_message(*refused);
    return std::nullopt;
  }
  return name;
}

// False makes ask_name prompt again, which happens for a refused name. A failed write is reported
// but still returns true, and the list is then left as it was.
bool style_set_dialog::create(const std::string& typed) {
  if (!doc_) return false;
  const auto name = checked_name(typed, false);
  if (!name) return false;
  if (!write_style_set(folder_, *name, *doc_)) {
    file_error(style_set_file(folder_, *name));
    return true;  // the name was taken: the dialog does not ask again
  }
  refill(*name);
  return true;
}

bool style_set_dialog::reassign() {
  const auto name = selected();
  if (!name) {
    show_message(k_msg_select_item);
    return false;
  }
  std::error_code ec;
  // Only an existing file is overwritten, so a listed set whose file has gone is not created
  // again. The error_code form reports a failed lookup as false instead of throwing.
  if (!doc_ || !std::filesystem::exists(style_set_file(folder_, *name), ec)) return false;
  if (write_style_set(folder_, *name, *doc_)) return true;
  file_error(style_set_file(folder_, *name));
  return false;
}

// True ends the prompt even with no selection or a failed rename, because another name would not
// help; only a refused name returns false.
bool style_set_dialog::rename(const std::string& typed) {
  const auto old_name = selected();
  if (!old_name) {
    show_message(k_msg_select_item);
    return true;
  }
  const auto name = checked_name(typed, true);
  if (!name) return false;
  if (!rename_style_set(folder_, *old_name, *name)) {
    file_error(style_set_file(folder_, *old_name));
    return true;
  }
  refill(*name);
  return true;
}

bool style_set_dialog::remove() {
  const auto name = selected();
  if (!name) {
    show_message(k_msg_select_item);
    return false;
  }
  // Cancel cannot bring a deleted set back, hence the question first.
  if (!vq::platform::get_notifier().ask_yes_no(load_message_text(k_msg_delete_item),
                                               vq::platform::message_style::question)) {
    return false;
  }
  delete_style_set(folder_, *name);
  refill("");
  return true;
}

bool style_set_dialog::make_default() {
  const auto name = selected();
  if (!name) {
    show_message(k_msg_select_item);
    return false;
  }
  if (make_default_style_set(folder_, *name)) return true;
  file_error(style_set_file(folder_, *name));
  return false;
}

// Restores the whole snapshot whether or not a preview took place, then announces the change.
// Without a document there is nothing to restore.
void style_set_dialog::cancel() {
  if (!doc_ || !snapshot_) return;
  snapshot_->restore(*doc_);
  style_settings_changed(*doc_);
}

void style_set_dialog::ask_name(bool rename_mode) {
  // Without a document create returns false for every name, and the loop below would prompt again
  // and again until the user cancelled.
  if (!rename_mode && !doc_) return;
  if (rename_mode && !selected()) {
    show_message(k_msg_select_item);
    return;
  }
  wxString text = rename_mode ? wxString::FromUTF8(*selected()) : wxString();
  for (;;) {
    wxTextEntryDialog names(this, rename_mode ? "Enter a New StyleSet Name:" : "Enter a StyleSet Name:",
                            rename_mode ? "New StyleSet Name" : "StyleSet Name", text);
    if (names.ShowModal() != wxID_OK) return;
    // Kept outside the loop's dialog, so a refused name comes back in the next prompt for
    // correction instead of being lost.
    text = names.GetValue();
    if (rename_mode ? rename(text.utf8_string()) : create(text.utf8_string())) return;
  }
}

void run_style_set_dialog(wxWindow* parent) {
  CVelmorantDocument* doc = get_active_document();
  // The document is passed only if there is also an active view. With null, preview, New and
  // Reassign change nothing, while Rename, Delete and Make Default still work, as they need only
  // the folder.
  style_set_dialog dialog(parent, doc && get_active_view() ? &doc->core() : nullptr, get_style_sets_folder());
  dialog.ShowModal();
}
