// Floating bars: saved positions pulled into the floating area, and the clip
// bar snapping to whole card columns when it is resized.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include "app/CMainFrame.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "app/floating_bar_bounds.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "ui/palettes/CMacroItemDialogBar.h"
#include "ui/palettes/CToolFloat.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/palette_groups.h"

namespace {

using namespace vq::test;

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
  profile.write_int("VQSetting", "Cup", 0);
}

TEST(FloatingBars, AFloatingClipBarSnapsToWholeColumns) {
  CMacroItemDialogBar* bar = frame().clip_bar();
  ASSERT_NE(bar, nullptr);
  wxAuiPaneInfo& pane = frame().aui().GetPane(bar);
  ASSERT_TRUE(pane.IsOk());
  pane.Float().Show();
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && bar->GetSize().GetWidth() > 0; }));
  wxWindow* floating = pane.frame;
  const int extra = floating->GetClientSize().GetWidth() - bar->GetSize().GetWidth();
  floating->SetClientSize(300 + extra, floating->GetClientSize().GetHeight());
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
    for (wxWindow* palette : {static_cast<wxWindow*>(frame().template_palette()),
                              static_cast<wxWindow*>(frame().symbol_palette())}) {
      EXPECT_FALSE(floating.frame->GetScreenRect().Intersects(palette->GetScreenRect()))
          << bar << " covers a palette at " << floating.frame->GetScreenRect().x;
    }
  }
  for (const char* name : {"Nudge", "Size", "Color", "Clips"}) aui.GetPane(name).Hide();
  aui.Update();
  pump();
}

}  // namespace
