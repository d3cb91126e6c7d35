// What a user sees when the editor starts on a desktop with a window manager.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/desktop/desktop_app.h"

namespace {

using namespace vq::test;

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// No widget is given a size the toolkit refuses: the status bar's zoom box before the
// bar had its size, and the main window laid out at its placeholder size while the
// desktop measured it, both did.
TEST(Startup, NoWidgetIsGivenASizeTheToolkitRefuses) {
  EXPECT_TRUE(toolkit_warnings().empty()) << joined(toolkit_warnings());
}

// The failed open's message and the tip of the day after it stand over the middle
// of the main window, not in a corner of the screen.
TEST(Startup, ItsDialogsAreCentredOnTheMainWindow) {
  // The main window as it stands (while the program starts the desktop may not have
  // given it its final size yet).
  const screen_window main = find_window("VelmorantPro v8.4 for InDesign");
  ASSERT_GT(main.width, 0);
  int boxes = 0, tips = 0;
  for (const startup_dialog& seen : startup_dialogs()) {
    const screen_window& d = seen.window;
    SCOPED_TRACE(d.title);
    boxes += d.title == "VelmorantPro";  // a message box carries the program's name
    tips += d.title == "Tip of the Day";
    const int dx = (d.x + d.width / 2) - (main.x + main.width / 2);
    const int dy = (d.y + d.height / 2) - (main.y + main.height / 2);
    EXPECT_LE(std::abs(dx), main.width / 10) << d.x << "," << d.y;
    EXPECT_LE(std::abs(dy), main.height / 10) << d.x << "," << d.y;
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(tips, 1);
}

}  // namespace

namespace {

using namespace vq::test;

// The failed open's message and the tip come up over the main window, which is on
// the screen by then, and take the keyboard focus: the desktop raises the main window
// when it appears, and a box shown before that would stay under it.
TEST(Startup, ItsDialogsStandAboveTheMainWindowWithTheFocus) {
  ASSERT_EQ(startup_dialogs().size(), 2u);
  for (const startup_dialog& seen : startup_dialogs()) {
    SCOPED_TRACE(seen.window.title);
    ASSERT_GT(seen.main.width, 0) << "the main window was not on the screen yet";
    EXPECT_GT(seen.window.stack, seen.main.stack);
    EXPECT_EQ(seen.active, seen.window.title);
  }
}

}  // namespace
