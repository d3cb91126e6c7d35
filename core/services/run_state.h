#pragma once
// Process-wide facts of this program run that the native reader consults and updates.
#include <string>
#include <string_view>

struct app_run_state {
  // Faces named by "\FONT" that are not installed, joined with ", "; the
  // document-opening code reports the list and empties it (take_missing_fonts).
  std::string missing_fonts;
  // The reader's version alerts, for files of older and of newer formats: on at every
  // program start, turned off for the rest of the run by a No answer.
  bool alert_older_format = true;
  bool alert_newer_format = true;
  // Started for OLE embedding or automation. Never true on this platform yet.
  bool ole_launch = false;

  void add_missing_font(std::string_view face_name);
  std::string take_missing_fonts();
};

// The one run-state record of the process.
app_run_state& get_run_state();
// For tests: back to the state of a fresh program start.
void reset_run_state();

bool is_ole_launch();
