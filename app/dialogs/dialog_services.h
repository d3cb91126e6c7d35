#pragma once
// The dialogs' share of start-up, the main frame's commands and exit.
class wxFrame;

// The editor's format dialogs as windows (start-up).
void install_window_dialogs();
// The import and export options back to the profile (exit).
void save_dialog_settings();
// "Preferences...", "Ti&p of the day..." on a main frame.
void bind_dialog_commands(wxFrame& frame);
