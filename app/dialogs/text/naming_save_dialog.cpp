#include "app/dialogs/text/naming_save_dialog.h"

#include <ctime>
#include <filesystem>

#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>

#include "app/core/dialogs/file_name_pattern.h"
#include "core/services/import_export_options.h"

namespace {

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The panel of the dialog: the format choice, the next value and the pattern.
class naming_panel : public wxFileDialogCustomizeHook {
 public:
  naming_panel(bool default_format, std::string pattern, std::int32_t next)
      : default_format_(default_format), pattern_(std::move(pattern)), next_(next) {}

  void AddCustomControls(wxFileDialogCustomize& c) override {
    c.AddStaticText("File name format");
    default_radio_ = c.AddRadioButton("Default format");
    user_radio_ = c.AddRadioButton("User defined format");
    next_text_ = c.AddTextCtrl("Next value for {#} :");
    pattern_text_ = c.AddTextCtrl("");
    c.AddStaticText("Macros : {DOCNAME}{#}-{#5}{Y}{M}{D}{H}{m}{S}\n{Y2}{M2}{D2}{H2}{m2}{S2}");
    (default_format_ ? default_radio_ : user_radio_)->SetValue(true);
    next_text_->SetValue(wxString::Format("%d", next_));
    pattern_text_->SetValue(wxString::FromUTF8(pattern_));
  }

  void TransferDataFromCustomControls() override {
    default_format_ = default_radio_->GetValue();
    pattern_ = pattern_text_->GetValue().utf8_string();
    long next = 0;
    // A next value that is no number keeps the last one.
    if (next_text_->GetValue().ToLong(&next) && next >= 0 && next <= INT32_MAX) next_ = static_cast<std::int32_t>(next);
  }

  bool default_format() const { return default_format_; }
  const std::string& pattern() const { return pattern_; }
  std::int32_t next() const { return next_; }

 private:
  bool default_format_;
  std::string pattern_;
  std::int32_t next_;
  wxFileDialogRadioButton* default_radio_ = nullptr;
  wxFileDialogRadioButton* user_radio_ = nullptr;
  wxFileDialogTextCtrl* next_text_ = nullptr;
  wxFileDialogTextCtrl* pattern_text_ = nullptr;
};

}  // namespace

std::string proposed_save_name(const std::string& document_title) {
  const import_export_options& o = get_import_export_options();
  const std::string name = document_name_of(document_title);
  if (o.UseDafaultNameFormatSaveAs == 1) return name;
  return expand_file_name_pattern(o.UserDefineNameFormatSaveAs, name, o.NextValueInNameSaveAs, local_now());
}

std::optional<naming_save_result> prompt_save_with_naming(wxWindow* parent, const std::string& caption,
                                                          const std::string& document_title,
                                                          const std::string& filters, std::int32_t initial_type) {
  import_export_options& o = get_import_export_options();
  std::string folder;
  std::error_code ec;
  // A folder that does not exist is ignored: the dialog opens where it usually does.
  if (o.UseDefaultPathSaveAs == 1 && std::filesystem::is_directory(o.DefaultPathSaveAs, ec)) folder = o.DefaultPathSaveAs;
  wxFileDialog dialog(parent, wxString::FromUTF8(caption), wxString::FromUTF8(folder),
                      wxString::FromUTF8(proposed_save_name(document_title)), wxString::FromUTF8(filters),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  naming_panel panel(o.UseDafaultNameFormatSaveAs == 1, o.UserDefineNameFormatSaveAs, o.NextValueInNameSaveAs);
  dialog.SetCustomizeHook(panel);
  if (initial_type >= 1 && initial_type <= 16) dialog.SetFilterIndex(initial_type - 1);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  o.UseDafaultNameFormatSaveAs = panel.default_format() ? 1 : 0;
  if (!panel.default_format()) {
    o.UserDefineNameFormatSaveAs = panel.pattern();
    o.NextValueInNameSaveAs = next_counter_value(true, panel.pattern(), panel.next());
  }
  return naming_save_result{dialog.GetPath().utf8_string(), dialog.GetFilterIndex() + 1};
}
