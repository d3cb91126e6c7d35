#pragma once
// A main window that the toolkit holds back until the desktop has told it the size
// of its decorations. Meanwhile the window exists off screen at a placeholder size
// (2 x 1 pixels), and a desktop that measures it (openbox does, to answer) sends a
// notice of that size. The toolkit would take the notice for the window's real size
// and lay its menu bar and boxes out in 2 x 1 pixels when it shows the window, which
// GTK refuses with a critical warning. Until the window is on screen such notices
// are dropped here: the window takes the size it asked for when it is shown.
#include <chrono>

#include <wx/modalhook.h>

class wxTopLevelWindow;
class wxWindow;

namespace vq::platform {

void ignore_size_notices_until_shown(wxTopLevelWindow& window);

// Whether a window shown by the program is on the screen yet (false while held back).
bool is_on_screen(const wxWindow& window);

// While it lives, a modal dialog whose window is still held back waits until that
// window is on the screen (at most `limit`) before it shows: a box raised at start-up
// would otherwise come up first, and the desktop puts the main window, raised when it
// appears, over it.
class dialogs_wait_for_their_window : public wxModalDialogHook {
 public:
  explicit dialogs_wait_for_their_window(std::chrono::milliseconds limit = std::chrono::seconds(5));
  ~dialogs_wait_for_their_window() override;
  dialogs_wait_for_their_window(const dialogs_wait_for_their_window&) = delete;
  dialogs_wait_for_their_window& operator=(const dialogs_wait_for_their_window&) = delete;

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog*) override {}

 private:
  std::chrono::milliseconds limit_;
};

}  // namespace vq::platform
