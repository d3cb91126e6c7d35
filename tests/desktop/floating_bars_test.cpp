// The floating bars open where the user sees them: on the screen, and never under
// their own main window.
#include <gtest/gtest.h>

#include <vector>

#include <wx/aui/aui.h>
#include <wx/display.h>
#include <wx/utils.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/window_accessors.h"
#include "tests/desktop/desktop_app.h"

namespace {

using namespace vq::test;

bool overlap(const screen_window& a, const screen_window& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void expect_bars_seen() {
  const wxRect screen = wxDisplay(0u).GetGeometry();
  for (const char* name : {"Size", "Clips", "Color", "Nudge"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(frame().aui().GetPane(name).IsShown());
    screen_window bar;
    ASSERT_TRUE(pump_until([&] { return (bar = find_window(name)).width > 0; }, std::chrono::minutes(1)));
    // The desktop restacks once it has handled the requests.
    ASSERT_TRUE(window_manager_caught_up(wxGetX11Display()));
    bar = find_window(name);
    const screen_window main = find_window("VelmorantPro v8.4 for InDesign");
    ASSERT_GT(main.width, 0);
    EXPECT_GE(bar.x, screen.x);
    EXPECT_GE(bar.y, screen.y);
    EXPECT_LE(bar.x + bar.width, screen.GetRight() + 1);
    EXPECT_LE(bar.y + bar.height, screen.GetBottom() + 1);
    EXPECT_TRUE(!overlap(bar, main) || bar.stack > main.stack)
        << "under the main window: bar at " << bar.x << "," << bar.y << " stack " << bar.stack << ", main stack "
        << main.stack;
  }
}

// The bars are the main window's tool windows, mapped after it: the desktop keeps
// them above it, and the main window keeps the focus.
TEST(FloatingBars, OpenOnTheScreenAndAboveTheMainWindow) {
  expect_bars_seen();
  EXPECT_EQ(active_window_title(), "VelmorantPro v8.4 for InDesign");
  // The main window brought to the front does not cover them.
  frame().Raise();
  expect_bars_seen();
}

}  // namespace

namespace {

using namespace vq::test;

// At a first start the bars stand at their default places, made for smaller bars
// than these: they are moved apart, and none covers another.
TEST(FloatingBars, AtAFirstStartNoneCoversAnother) {
  const char* const names[] = {"Size", "Clips", "Color", "Nudge"};
  std::vector<screen_window> bars;
  for (const char* name : names) {
    screen_window bar;
    ASSERT_TRUE(pump_until([&] { return (bar = find_window(name)).width > 0; }, std::chrono::minutes(1))) << name;
    bars.push_back(bar);
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    for (std::size_t j = i + 1; j < bars.size(); ++j) {
      EXPECT_FALSE(overlap(bars[i], bars[j])) << names[i] << " at " << bars[i].x << "," << bars[i].y << " "
                                              << bars[i].width << "x" << bars[i].height << " and " << names[j]
                                              << " at " << bars[j].x << "," << bars[j].y << " " << bars[j].width
                                              << "x" << bars[j].height;
    }
  }
}

}  // namespace

namespace {

using namespace vq::test;

// At a first start no bar stands over the equation: the view keeps its whole area.
TEST(FloatingBars, AtAFirstStartNoneCoversTheEquation) {
  CVelmorantView* view = get_active_view();
  ASSERT_NE(view, nullptr);
  const wxRect area = view->canvas()->GetScreenRect();
  ASSERT_GT(area.width, 300);
  ASSERT_GT(area.height, 150);
  for (const char* name : {"Size", "Clips", "Color", "Nudge"}) {
    screen_window bar;
    ASSERT_TRUE(pump_until([&] { return (bar = find_window(name)).width > 0; }, std::chrono::minutes(1))) << name;
    const wxRect frame(bar.x - bar.frame_left, bar.y - bar.frame_top, bar.width + bar.frame_left + bar.frame_right,
                       bar.height + bar.frame_top + bar.frame_bottom);
    EXPECT_FALSE(frame.Intersects(area)) << name << " at " << frame.x << "," << frame.y << " " << frame.width << "x"
                                         << frame.height << " covers the view at " << area.x << "," << area.y << " "
                                         << area.width << "x" << area.height;
  }
}

}  // namespace
