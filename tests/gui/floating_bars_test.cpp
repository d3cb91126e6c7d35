// Floating bars: saved positions pulled into the floating area, and the clip
// bar snapping to whole card columns when it is resized.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/minifram.h>
#include <wx/uiaction.h>

#include "app/CMainFrame.h"
#include "app/bar_manager.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "app/floating_bar_bounds.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "tests/support/simulated_input.h"
#include "ui/palettes/CMacroItemDialogBar.h"
#include "ui/palettes/CToolFloat.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/palette_groups.h"

namespace {

using namespace vq::test;

// The saved flag and position go into the profile first, because restore_tear_offs() takes them
// from there. Each axis is pulled in on its own: x -50000 lies left of the area and ends at
// area.left, y 90000 lies below it and ends at area.bottom.
TEST(FloatingBars, ATearOffSavedOnADisplayThatIsGoneComesBack) {
  const screen_rect area = get_floating_bar_bounds();
  EXPECT_LT(area.left, area.right);
  EXPECT_LT(area.top, area.bottom);
  vq::platform::profile_store& profile = vq::platform::get_profile();
  profile.write_int("VQSetting", "Cup", 1);
  profile.write_int("VQSetting", "Cup x", -50000);
  profile.write_int("VQSetting", "Cup y", 90000);
  frame().restore_tear_offs();
  pump();
  CToolFloat* cup = frame().tear_off_window(static_cast<std::int32_t>(palette_kind::symbol_items), 3);
  ASSERT_NE(cup, nullptr);
  const wxAuiPaneInfo& pane = frame().aui().GetPane(cup->GetParent());  // the bar holding it
  ASSERT_TRUE(pane.IsOk());
  EXPECT_EQ(pane.floating_pos.x, area.left);
  EXPECT_EQ(pane.floating_pos.y, area.bottom);
  // Cleared so that a later restore from the same profile does not bring this tear-off back.
  profile.write_int("VQSetting", "Cup", 0);
}

TEST(FloatingBars, AFloatingClipBarSnapsToWholeColumns) {
  CMacroItemDialogBar* bar = frame().clip_bar();
  ASSERT_NE(bar, nullptr);
  wxAuiPaneInfo& pane = frame().aui().GetPane(bar);
  ASSERT_TRUE(pane.IsOk());
  // Float() and Show() only change the pane's record; the floating window comes with Update(), so
  // pane.frame may be read only after that.
  pane.Float().Show();
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && bar->GetSize().GetWidth() > 0; }));
  wxWindow* floating = pane.frame;
  // What the floating window's client area has beyond the bar itself. Added to 300 below, it asks
  // for a bar exactly 300 wide, whatever the window puts around it. Measured before the bar has a
  // width, it would be too large, hence the wait above.
  const int extra = floating->GetClientSize().GetWidth() - bar->GetSize().GetWidth();
  floating->SetClientSize(300 + extra, floating->GetClientSize().GetHeight());
  // 300 is no whole number of columns, so the bar drops back by 21 to 279. The snap follows the
  // resize through events, so it is waited for.
  EXPECT_TRUE(pump_until([&] { return bar->GetSize().GetWidth() == 279; }))
      << bar->GetSize().GetWidth();
}

// Window > Reset Loc of all floating windows puts the floating bars at their
// first places, where none covers a palette docked in the window.
TEST(FloatingBars, TheirFirstPlacesLeaveTheDockedPalettesUncovered) {
  frame().SetSize(1, 1, 1000, 700);
  wxAuiManager& aui = frame().aui();
  for (const char* name : {"Nudge", "Size", "Color", "Clips"}) aui.GetPane(name).Show();
  aui.GetPane("Template").Dock().Top().Show();
  aui.GetPane("Symbol").Dock().Top().Show();
  aui.Update();
  // A pane has no frame until it floats, so the pointer is tested before it is used. The
  // rectangles compared below mean something only once the windows are on screen.
  ASSERT_TRUE(pump_until([&] {
    for (const char* name : {"Nudge", "Size", "Color", "Clips"})
      if (aui.GetPane(name).frame == nullptr || !aui.GetPane(name).frame->IsShownOnScreen()) return false;
    return frame().symbol_palette()->IsShownOnScreen();
  }));
  ASSERT_TRUE(send_command(&frame(), cmd::reset_floating));
  pump();
  for (const char* bar : {"Nudge", "Size", "Color", "Clips"}) {
    const wxAuiPaneInfo& floating = aui.GetPane(bar);
    ASSERT_TRUE(floating.frame != nullptr) << bar;
    // Four bars against two palettes make eight checks, each with the whole floating window, title
    // included, not just the bar inside it.
    for (wxWindow* palette : {static_cast<wxWindow*>(frame().template_palette()),
                              static_cast<wxWindow*>(frame().symbol_palette())}) {
      EXPECT_FALSE(floating.frame->GetScreenRect().Intersects(palette->GetScreenRect()))
          << bar << " covers a palette at " << floating.frame->GetScreenRect().x;
    }
  }
  // The frame is shared with the other tests, so the bars shown here are hidden again.
  for (const char* name : {"Nudge", "Size", "Color", "Clips"}) aui.GetPane(name).Hide();
  aui.Update();
  pump();
}

// A double click on the title of a floating bar's window, as the mouse gives it.
void double_click_title(wxAuiPaneInfo& pane) {
  // A docked pane has no frame, so the cast gives null and the assertion ends only this function;
  // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
  auto* frame = dynamic_cast<wxMiniFrame*>(pane.frame);
  ASSERT_NE(frame, nullptr);
  const wxRect r = frame->GetScreenRect();
  wxUIActionSimulator mouse;
  // The middle of the title strip, below the window's edge: an edge of 3 and a title of 16 would
  // give 11 pixels down from the top.
  mouse.MouseMove(r.x + r.width / 2, r.y + frame->m_miniEdge + frame->m_miniTitle / 2);
  handle_simulated_input();
  mouse.MouseDblClick();
  handle_simulated_input();
}

// A double click on the title of a floating bar docks it back at the place it
// floated from; a bar that never docks stays where it floats.
TEST(FloatingBars, ADoubleClickOnTheTitleDocksABarBackWhereItWas) {
  bar_manager& aui = frame().aui();
  wxAuiPaneInfo& pane = aui.GetPane("Template");
  ASSERT_TRUE(pane.IsOk());
  pane.Dock().Bottom().Row(0).Position(0).Show();
  aui.Update();
  wxWindow* bar = pane.window;
  ASSERT_TRUE(pump_until([&] { return bar->IsShownOnScreen(); }));
  pump();
  // Taken after the layout has settled; the bar must return to this very screen rectangle.
  const wxRect docked = bar->GetScreenRect();
  // Float() leaves the pane's dock direction, row and position as they were, which is what lets
  // the bar find its way back.
  pane.Float();
  aui.Update();
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && pane.frame->IsShownOnScreen(); }));
  pump();
  ASSERT_NO_FATAL_FAILURE(double_click_title(pane));
  EXPECT_TRUE(pump_until([&] { return aui.GetPane("Template").IsDocked(); }, std::chrono::seconds(20)))
      << "still floating";
  EXPECT_EQ(aui.GetPane("Template").dock_direction, wxAUI_DOCK_BOTTOM);
  EXPECT_EQ(aui.GetPane("Template").dock_row, 0);
  EXPECT_TRUE(pump_until([&] { return bar->GetScreenRect() == docked; }))
      << bar->GetScreenRect().y << " docked at " << docked.y;

  wxAuiPaneInfo& color = aui.GetPane("Color");
  color.Float().Show();
  aui.Update();
  ASSERT_TRUE(pump_until([&] { return color.frame != nullptr && color.frame->IsShownOnScreen(); }));
  pump();
  ASSERT_NO_FATAL_FAILURE(double_click_title(color));
  // No change is expected here, so there is no condition to wait for; a fixed time gives a wrong
  // docking the chance to show.
  pump(std::chrono::milliseconds(300));
  EXPECT_TRUE(aui.GetPane("Color").IsFloating());
  // Asked directly, without the mouse, the manager refuses this bar too.
  EXPECT_FALSE(aui.dock_back(aui.GetPane("Color").window));

  aui.GetPane("Template").Dock().Top().Row(1);
  aui.GetPane("Color").Hide();
  aui.Update();
  pump();
}

}  // namespace
