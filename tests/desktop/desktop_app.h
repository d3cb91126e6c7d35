#pragma once
// The desktop tests start the real application once, on a desktop of their own
// with a window manager (desktop_session): its start-up is watched for toolkit
// warnings and for the dialogs it shows, each of which is measured on the screen
// and then answered.
#include <chrono>
#include <string>
#include <vector>

#include "tests/desktop/x_windows.h"
#include "tests/support/event_pump.h"

class CMainFrame;

namespace vq::test {

CMainFrame& frame();
// The toolkit's critical messages and warnings while the program started.
const std::vector<std::string>& toolkit_warnings();
// A dialog shown during start-up, where it stood once the desktop had placed it, and
// what the screen showed then.
struct startup_dialog {
  screen_window window;
  screen_window main;   // the main window at that moment (width 0: not on screen)
  std::string active;   // the title of the window that had the keyboard focus
};
const std::vector<startup_dialog>& startup_dialogs();
// The file on the command line that holds no equation (its open fails with a message).
std::string missing_startup_file();

}  // namespace vq::test
