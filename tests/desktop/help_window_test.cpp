// F1 opens the program's shortcut keys in a window of its own over the main window,
// wholly on the screen, its frame included: placed by the desktop, its foot stood
// past the screen's edge.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/display.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/help_window.h"
#include "app/window_accessors.h"
#include "tests/desktop/desktop_app.h"
#include "tests/support/simulated_input.h"

namespace {

using namespace vq::test;

TEST(HelpWindow, F1OpensItOverTheMainWindowWhollyOnTheScreen) {
  CVelmorantView* view = get_active_view();
  ASSERT_NE(view, nullptr);
  frame().Raise();
  view->canvas()->SetFocus();
  // Simulated keys go to whatever holds the keyboard focus, so F1 waits until the canvas really
  // has it.
  ASSERT_TRUE(pump_until([view] { return wxWindow::FindFocus() == view->canvas(); }));
  wxUIActionSimulator().Char(WXK_F1);
  handle_simulated_input();
  screen_window help;
  ASSERT_TRUE(pump_until([&] { return (help = find_window("Velmorant Shortcut Keys")).width > 0; },
                         std::chrono::minutes(1)));
  // The window can be listed before the manager has finished placing it. Its position is therefore
  // read again once the earlier requests are handled.
  ASSERT_TRUE(window_manager_caught_up(wxGetX11Display()));
  help = find_window("Velmorant Shortcut Keys");
  const screen_window main = find_window("VelmorantPro v8.4 for InDesign");
  ASSERT_GT(main.width, 0);
  const wxRect screen = wxDisplay(0u).GetClientArea();
  EXPECT_GE(help.x - help.frame_left, screen.x);
  EXPECT_GE(help.y - help.frame_top, screen.y);
  // GetRight and GetBottom name the last pixel inside, so one is added to get the edge: a screen
  // 1280 wide from 0 gives 1279, and a frame may end at 1280.
  EXPECT_LE(help.x + help.width + help.frame_right, screen.GetRight() + 1);
  EXPECT_LE(help.y + help.height + help.frame_bottom, screen.GetBottom() + 1);
  // Centres are compared with a tenth of the main window as tolerance: 1000 pixels wide allows 100
  // either way.
  const int dx = (help.x + help.width / 2) - (main.x + main.width / 2);
  const int dy = (help.y + help.height / 2) - (main.y + main.height / 2);
  EXPECT_LE(std::abs(dx), main.width / 10) << help.x << "," << help.y;
  EXPECT_LE(std::abs(dy), main.height / 10) << help.x << "," << help.y;
  // Destroying a top-level window is deferred, so events are pumped until it has left the
  // desktop's list too.
  help_window::shown()->Destroy();
  pump_until([] { return help_window::shown() == nullptr; });
  pump_until([] { return find_window("Velmorant Shortcut Keys").width == 0; });
}

}  // namespace
