/*
 * Runs a Save dialog that proposes a file name from the stored naming options and keeps the
 * proposal in step with the naming panel. The panel's callback leads to refresh_file_name, which
 * recomputes the name and writes it into the dialog. After OK, prompt_save_with_naming compares
 * the final file name with the last proposal to settle the counter, then returns the path and
 * filter. Cancel returns before any option is written.
 */
#include "app/dialogs/text/naming_save_dialog.h"

#include <ctime>
#include <filesystem>

#include <wx/filedlg.h>

#include "app/core/dialogs/file_name_pattern.h"
#include "app/dialogs/text/naming_panel.h"
#include "core/services/import_export_options.h"
#include "ui/controls/CKSFileDialog.h"

namespace {

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Only a stored value of exactly 1 means the default format; any other number selects the user's
// pattern.
file_naming_choice stored_choice() {
  const import_export_options& o = get_import_export_options();
  return {o.UseDafaultNameFormatSaveAs == 1, o.UserDefineNameFormatSaveAs, o.NextValueInNameSaveAs};
}

// The system's Save dialog with the naming panel below it; every change of the
// panel writes the newly proposed name into the file-name box.
class naming_file_dialog : public CKSFileDialog {
 public:
  naming_file_dialog(wxWindow* parent, const std::string& caption, const std::string& folder,
                     std::string document_name, const std::string& filters, file_naming_choice initial)
      : CKSFileDialog(parent, wxString::FromUTF8(caption), wxString::FromUTF8(folder), "", wxString::FromUTF8(filters),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
        document_name_(std::move(document_name)),
        initial_(std::move(initial)),
        proposal_(proposed_file_name(initial_, document_name_, local_now())) {
    SetFilename(wxString::FromUTF8(proposal_));
    SetExtraControlCreator(&naming_file_dialog::create_panel);
  }

  // Null when there is no extra control or it is of another type, so callers must check.
  naming_panel* panel() const { return dynamic_cast<naming_panel*>(GetExtraControl()); }
  // The name last written into the file-name box.
  const std::string& proposal() const { return proposal_; }
  const file_naming_choice& initial() const { return initial_; }

  // Takes the time anew on each change, so time macros follow the clock. proposal_ must be updated
  // together with the box, since the counter decision compares against it.
  void refresh_file_name() {
    naming_panel* p = panel();
    if (!p) return;
    proposal_ = proposed_file_name(p->choice(), document_name_, local_now());
    SetFilename(wxString::FromUTF8(proposal_));
  }

 private:
  // Static because the creator is passed as a plain function; the dialog is recovered from the
  // parent. If that cast fails, the panel starts from the stored options and its changes go
  // nowhere.
  static wxWindow* create_panel(wxWindow* parent) {
    auto* self = dynamic_cast<naming_file_dialog*>(parent);
    return new naming_panel(parent, self ? self->initial_ : stored_choice(), [self] {
      if (self) self->refresh_file_name();
    });
  }

  // These three must stay in this order: members are initialised as declared, and proposal_ is
  // computed from the two before it.
  std::string document_name_;
  file_naming_choice initial_;
  std::string proposal_;
};

}  // namespace

std::string proposed_save_name(const std::string& document_title) {
  return proposed_file_name(stored_choice(), document_name_of(document_title), local_now());
}

std::optional<naming_save_result> prompt_save_with_naming(wxWindow* parent, const std::string& caption,
                                                          const std::string& document_title,
                                                          const std::string& filters, std::int32_t initial_type) {
  import_export_options& o = get_import_export_options();
  std::string folder;
  std::error_code ec;
  // A folder that does not exist is ignored: the dialog opens where it usually does.
  if (o.UseDefaultPathSaveAs == 1 && std::filesystem::is_directory(o.DefaultPathSaveAs, ec)) folder = o.DefaultPathSaveAs;
  naming_file_dialog dialog(parent, caption, folder, document_name_of(document_title), filters, stored_choice());
  // The caller counts filters from 1 and wxWidgets from 0, so 3 selects index 2. A value outside 1
  // to 16 leaves the dialog's own default.
  if (initial_type >= 1 && initial_type <= 16) dialog.SetFilterIndex(initial_type - 1);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const file_naming_choice choice = dialog.panel() ? dialog.panel()->choice() : dialog.initial();
  const std::string path = dialog.GetPath().utf8_string();
  o.UseDafaultNameFormatSaveAs = choice.default_format ? 1 : 0;
  // With the default format the stored pattern and counter stay untouched, ready for a later
  // switch back.
  if (!choice.default_format) {
    o.UserDefineNameFormatSaveAs = choice.pattern;
    // The counter moves on only when the file took the name it went into.
    const bool name_used =
        is_proposed_file_name(std::filesystem::path(path).filename().string(), dialog.proposal());
    o.NextValueInNameSaveAs = next_counter_value(true, choice.pattern, choice.next_value, name_used);
  }
  return naming_save_result{path, dialog.GetFilterIndex() + 1};
}
