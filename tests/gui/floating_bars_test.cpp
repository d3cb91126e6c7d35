// Floating bars: saved positions pulled into the floating area, and the clip
// bar snapping to whole card columns when it is resized.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include "app/CMainFrame.h"
#include "app/floating_bar_bounds.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "ui/palettes/CMacroItemDialogBar.h"
#include "ui/palettes/CToolFloat.h"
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
  EXPECT_TRUE(pump_until([&] { return bar->GetSize().GetWidth() == 279; }, std::chrono::seconds(5)))
      << bar->GetSize().GetWidth();
}

}  // namespace
