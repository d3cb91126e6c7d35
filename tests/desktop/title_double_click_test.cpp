// A bar floated out of the main window goes back where it was docked on a double
// click of its floating window's title, on a desktop with a window manager.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/minifram.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/CMainFrame.h"
#include "tests/desktop/desktop_app.h"
#include "tests/support/simulated_input.h"

namespace {

using namespace vq::test;

TEST(BarTitle, ADoubleClickOnTheTitleOfAFloatingBarDocksItWhereItWas) {
  wxAuiManager& aui = frame().aui();
  wxAuiPaneInfo& pane = aui.GetPane("Symbol");
  ASSERT_TRUE(pane.IsOk());
  ASSERT_TRUE(pane.IsDocked());
  wxWindow* bar = pane.window;
  const wxRect docked = bar->GetScreenRect();
  const int direction = pane.dock_direction, layer = pane.dock_layer, row = pane.dock_row;
  // Floated as a drag out of its dock floats it.
  pane.Float();
  aui.Update();
  screen_window floating;
  ASSERT_TRUE(pump_until([&] { return (floating = find_window("Symbol")).width > 0; }, std::chrono::minutes(1)));
  ASSERT_TRUE(window_manager_caught_up(wxGetX11Display()));
  floating = find_window("Symbol");
  const auto* mini = dynamic_cast<wxMiniFrame*>(pane.frame);
  ASSERT_NE(mini, nullptr);

  wxUIActionSimulator mouse;
  mouse.MouseMove(floating.x + floating.width / 2, floating.y + mini->m_miniEdge + mini->m_miniTitle / 2);
  handle_simulated_input();
  mouse.MouseDblClick();
  handle_simulated_input();
  ASSERT_TRUE(pump_until([&] { return aui.GetPane("Symbol").IsDocked(); }, std::chrono::seconds(20)))
      << "still floating";
  const wxAuiPaneInfo& back = aui.GetPane("Symbol");
  EXPECT_EQ(back.dock_direction, direction);
  EXPECT_EQ(back.dock_layer, layer);
  EXPECT_EQ(back.dock_row, row);
  EXPECT_TRUE(pump_until([&] { return bar->GetScreenRect() == docked; }))
      << "docked at " << bar->GetScreenRect().x << "," << bar->GetScreenRect().y << ", was at " << docked.x << ","
      << docked.y;
  EXPECT_TRUE(pump_until([] { return find_window("Symbol").width == 0; })) << "its floating window stayed";
}

}  // namespace
