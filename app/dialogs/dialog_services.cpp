/*
 * Links the dialogs to the editor at three moments. At start-up it installs the service that opens
 * the edit dialogs as windows, then it binds the main frame's commands to their dialogs, and at
 * exit it saves the import/export options to the profile.
 */
#include "app/dialogs/dialog_services.h"

#include <wx/app.h>
#include <wx/frame.h>

#include "app/command_ids.h"
#include "app/dialogs/options/import_export_sheet.h"
#include "app/dialogs/preferences/preference_dialog.h"
#include "app/dialogs/style/CDefineStyleSheet.h"
#include "app/dialogs/style_sets/style_set_dialog.h"
#include "app/dialogs/text/font_dialog.h"
#include "app/dialogs/tips/tips_dialog.h"
#include "app/dialogs/wx_edit_dialogs.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "core/services/import_export_options.h"
#include "platform/profile_store.h"

void install_window_dialogs() {
  // The parent window is looked up at each call, so this can be installed before a top window
  // exists; until then the parent is null.
  auto top_window = []() -> wxWindow* { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; };
  // The spacing palette's "Define Shape" item: the sheet over the active document.
  auto define_shape = [top_window](ceqn_editor&) {
    if (get_active_document()) run_define_style_sheet(top_window(), CDefineStyleSheet::shape_page);
    return false;
  };
  set_edit_dialogs(std::make_unique<wx_edit_dialogs>(top_window, define_shape));
}

void save_dialog_settings() { get_import_export_options().save(vq::platform::get_profile()); }

// The handlers hold the frame by reference and use it as the dialogs' parent, so they must not
// outlive it.
void bind_dialog_commands(wxFrame& frame) {
  on_command(frame, cmd::preferences, [&frame] {
    preference_dialog dialog(&frame);
    dialog.ShowModal();
  });
  on_command(frame, cmd::import_export_options, [&frame] { run_import_export_sheet(&frame); });
  on_command(frame, cmd::style_set, [&frame] { run_style_set_dialog(&frame); });
  on_command(frame, cmd::font_dialog, [&frame] { run_font_dialog(&frame); });
  on_command(frame, cmd::tip_of_the_day, [&frame] {
    tips_dialog dialog(&frame, tips_file_path());
    dialog.ShowModal();
  });
}

