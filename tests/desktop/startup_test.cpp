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

// No widget is given a size the toolkit refuses.
TEST(Startup, TheToolkitHasNothingToComplainAbout) {
  EXPECT_TRUE(toolkit_warnings().empty()) << joined(toolkit_warnings());
}

// The failed open's message and the tip of the day stand over the middle of the
// main window, not in a corner of the screen.
TEST(Startup, ItsDialogsAreCentredOnTheMainWindow) {
  ASSERT_GE(startup_dialogs().size(), 2u);
  for (const shown_dialog& d : startup_dialogs()) {
    SCOPED_TRACE(d.dialog.title);
    ASSERT_GT(d.main_window.width, 0);
    const int dx = (d.dialog.x + d.dialog.width / 2) - (d.main_window.x + d.main_window.width / 2);
    const int dy = (d.dialog.y + d.dialog.height / 2) - (d.main_window.y + d.main_window.height / 2);
    EXPECT_LE(std::abs(dx), d.main_window.width / 10) << d.dialog.x << "," << d.dialog.y;
    EXPECT_LE(std::abs(dy), d.main_window.height / 10) << d.dialog.x << "," << d.dialog.y;
  }
}

}  // namespace
