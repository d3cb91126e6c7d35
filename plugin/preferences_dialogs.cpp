/*
 * Fills the preferences dialog from the plug-in globals, reacts to its buttons while it is open,
 * and on apply copies the fields back, repairs contradictory choices and writes the preferences
 * file. The observer changes only what the panel shows; a chosen program or folder reaches the
 * globals when ApplyFields reads the panel. Preferences without a widget here, such as
 * remove_empty_folder, pass through unchanged. The About observer just opens an alert when its
 * widget is switched on.
 */
#include "plugin/preferences_dialogs.h"

#include "plugin/host/IHostServices.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"

namespace w = prefs_widget;

void VQPreferencesDialogController::InitializeDialogFields() {
  IDialogPanel* panel = Panel();
  const plugin_prefs& p = globals().prefs;
  panel->SetText(w::editor_path, p.editor_path.GetPlatformString());
  panel->SetState(w::embed, p.embed_graphics);
  panel->SetState(w::delete_unused, p.delete_unused_files);
  panel->SetState(w::next_to_document, p.folder_next_to_document);
  // The two folder choices show one stored flag, so this one is set to the opposite. ApplyFields
  // reads back only next_to_document; the pair for default and pattern names works the same way.
  panel->SetState(w::fixed, p.folder_next_to_document ? 0 : 1);
  panel->SetText(w::fixed_folder, p.fixed_folder.GetPlatformString());
  panel->SetState(w::default_names, p.default_names);
  panel->SetState(w::pattern_names, p.default_names ? 0 : 1);
  panel->SetText(w::pattern, p.name_pattern.GetPlatformString());
  panel->SetText(w::counter, std::to_string(p.name_counter));
}

void VQPreferencesDialogController::ApplyFields(WidgetID) {
  IDialogPanel* panel = Panel();
  // This is a reference to the live record: each assignment takes effect at once, before the
  // checks below and before the file is written.
  plugin_prefs& p = globals().prefs;
  p.editor_path = PMString(panel->GetText(w::editor_path));
  p.embed_graphics = static_cast<std::int16_t>(panel->GetState(w::embed));
  p.delete_unused_files = static_cast<std::int16_t>(panel->GetState(w::delete_unused));
  p.folder_next_to_document = static_cast<std::int16_t>(panel->GetState(w::next_to_document));
  p.fixed_folder = PMString(panel->GetText(w::fixed_folder));
  p.default_names = static_cast<std::int16_t>(panel->GetState(w::default_names));
  p.name_pattern = PMString(panel->GetText(w::pattern));
  // The counter is a 16-bit field: a typed number outside it is kept in range.
  const std::int32_t counter = PMString(panel->GetText(w::counter)).GetAsNumber();
  // Clamping comes before the narrowing cast, which would otherwise change the value: 0 becomes 1
  // and 40000 becomes 32767.
  p.name_counter = static_cast<std::int16_t>(counter < 1 ? 1 : counter > 32767 ? 32767 : counter);
  // This is only a warning: the path is kept and saved even when no such file exists.
  if (!vq_session()->Files()->Exists(p.editor_path.GetPlatformString())) alert_key("0x7D200kStrKeyFileNotExist");
  // A fixed folder needs a path. With none typed, the user is told and the choice goes back to the
  // folder next to the document.
  if (p.folder_next_to_document == 0 && p.fixed_folder.IsEmpty()) {
    alert_key("0x7D200kStrKeyEPSLocNotExist");
    p.folder_next_to_document = 1;
  }
  // In the same way, pattern names need a pattern; an empty one switches default names on again.
  if (p.default_names == 0 && p.name_pattern.IsEmpty()) {
    alert_key("0x7D200kStrKeyEPSNameFormatNotExist");
    p.default_names = 1;
  }
  // Written last, so the file holds the corrected choices and not the ones typed.
  write_plugin_prefs();
}

void VQPreferencesDialogObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  // AutoDetach must unwatch the same three ids; a widget added to one list belongs in the other,
  // and Update needs a branch for it.
  for (const WidgetID id : {w::delete_unused, w::choose_editor, w::choose_folder}) Panel()->Watch(id);
}

void VQPreferencesDialogObserver::AutoDetach() {
  CDialogObserver::AutoDetach();
  for (const WidgetID id : {w::delete_unused, w::choose_editor, w::choose_folder}) Panel()->Unwatch(id);
}

void VQPreferencesDialogObserver::Update(WidgetID widget, std::int32_t message) {
  IDialogPanel* panel = Panel();
  IChoosers* choosers = Session()->Choosers();
  if (widget == w::choose_editor) {
    // When no file comes back, the text field keeps its old content.
    if (auto file = choosers->ChooseFile("VelmorantPro Application(*.exe)", "exe", translate("0x7D200kStrKeyMsg13")))
      panel->SetText(w::editor_path, *file);
  } else if (widget == w::choose_folder) {
    const std::vector<std::string> folders = choosers->ChooseFolders(translate("0x7D200kStrKeyMsg14"));
    // The chooser can return several folders; the first one is used.
    if (!folders.empty()) panel->SetText(w::fixed_folder, folders.front());
  } else if (widget == w::delete_unused) {
    // The detail widget follows the check box: enabled on the true-state message, disabled on any
    // other message from it.
    panel->Enable(w::delete_unused_detail, message == kTrueStateMessage);
  }
}

void AboutDialogObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  Panel()->Watch(k_about_widget);
}

void AboutDialogObserver::AutoDetach() {
  CDialogObserver::AutoDetach();
  Panel()->Unwatch(k_about_widget);
}

void AboutDialogObserver::Update(WidgetID widget, std::int32_t message) {
  // Other messages from the same widget are ignored, so the alert opens only when it turns on.
  if (widget != k_about_widget || message != kTrueStateMessage) return;
  Session()->Alerts()->ModalAlert(PMString("0x7D200kAboutDialogTitleKey", true), {PMString("OK")});
}
