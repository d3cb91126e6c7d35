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
// The dialogs shown during start-up, where each stood once the desktop had placed it.
const std::vector<screen_window>& startup_dialogs();
// The file on the command line that holds no equation (its open fails with a message).
std::string missing_startup_file();

}  // namespace vq::test
