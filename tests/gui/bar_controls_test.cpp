// The tab bar (hidden, both palettes on tabs), a tear-off bar docked with its
// gripper, close and dock/float boxes, and the file dialog's return.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include "app/CMainFrame.h"
#include "app/command_ids.h"
#include "tests/gui/gui_app.h"
#include "ui/bars/CEditBar.h"
#include "ui/bars/CStatusCombo.h"
#include "ui/bars/CTabDialogBar.h"
#include "ui/bars/HFlatComboBox.h"
#include "ui/bars/HFontComboBox.h"
#include "ui/bars/CToolTab.h"
#include "ui/controls/CKSFileDialog.h"
#include "ui/palettes/CFloatDialogBar.h"
#include "ui/palettes/CToolFloat.h"
#include "ui/palettes/CToolPalette.h"

namespace {

using namespace vq::test;

TEST(BarControls, TheTabBarIsHiddenAndSwapsItsPalettes) {
  CTabDialogBar* bar = frame().tab_bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(frame().aui().GetPane("Tab").IsShown());
  CToolTab* tabs = bar->tabs();
  ASSERT_EQ(tabs->layout().tabs.size(), 2u);
  EXPECT_EQ(tabs->GetPageWindow(0), bar->template_palette());
  EXPECT_EQ(tabs->GetPageWindow(1), bar->symbol_palette());
  // An index past the last page answers null, so callers can probe without checking the count
  // first.
  EXPECT_EQ(tabs->GetPageWindow(2), nullptr);
  EXPECT_TRUE(bar->template_palette()->IsShown());
  EXPECT_FALSE(bar->symbol_palette()->IsShown());
  const auto press_tab = [&](int index) {
    // The rectangle is looked up again for each press, so the point follows the current layout.
    // Three right and five down from the corner is meant to land inside the tab.
    const vq::platform::irect t = tabs->layout().tabs[static_cast<std::size_t>(index)].tab;
    tabs->press_at(t.left + 3, t.top + 5);
  };
  press_tab(1);
  EXPECT_EQ(tabs->GetCurSel(), 1);
  EXPECT_TRUE(bar->symbol_palette()->IsShown());
  EXPECT_FALSE(bar->template_palette()->IsShown());
  // The page shown by the switch must also fill the page area, not merely become visible.
  EXPECT_EQ(bar->symbol_palette()->GetRect(), tabs->GetPageRect());
  press_tab(1);  // the selected tab: nothing changes
  EXPECT_EQ(tabs->shown_page(), 1);
  press_tab(0);
  EXPECT_TRUE(bar->template_palette()->IsShown());
  EXPECT_FALSE(bar->symbol_palette()->IsShown());
}

TEST(BarControls, ADockedTearOffBarHasAGripperWithItsBoxes) {
  const auto kind = static_cast<std::int32_t>(palette_kind::template_items);
  frame().TearOffPalette(kind, 1, 200, 200);
  pump();
  CToolFloat* content = frame().tear_off_window(kind, 1);
  ASSERT_NE(content, nullptr);
  auto* bar = dynamic_cast<CFloatDialogBar*>(content->GetParent());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->dock(), dock_side::floating);  // no gripper in its own window
  EXPECT_EQ(content->GetPosition(), wxPoint(0, 0));
  const wxSize picture = content->picture_size();
  // The bar asks for the picture's own width and nine more in height: a picture of 120 by 40
  // expects 120 by 49.
  EXPECT_EQ(bar->sizes().horizontal, (pal_size{picture.x, picture.y + 9}));
  wxAuiManager& aui = frame().aui();
  aui.GetPane(bar).Dock().Top().Row(6);
  aui.Update();
  // The bar's dock side may follow only once events have run after Update(), so the test pumps
  // until it changes; the position check below depends on that.
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::top; }));
  EXPECT_EQ(content->GetPosition(), wxPoint(20, 3));  // right of the gripper, above the edge
  // The dock/float box floats the bar; docked again, the close box hides it.
  const float_bar_gripper g = float_bar_gripper_of(dock_side::top, bar->GetClientSize().x, bar->GetClientSize().y);
  EXPECT_EQ(bar->press_at(g.dock_box.left + 2, g.dock_box.top + 2), bar_hit::dock_box);
  EXPECT_TRUE(aui.GetPane(bar).IsFloating());
  aui.GetPane(bar).Dock().Top().Row(6);
  aui.Update();
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::top; }));
  // Reuses the gripper boxes computed at the first docking, which holds as long as the bar docks
  // on the same side with the same client size.
  EXPECT_EQ(bar->press_at(g.close_box.left + 2, g.close_box.top + 2), bar_hit::close_box);
  EXPECT_FALSE(aui.GetPane(bar).IsShown());
  // Torn off again it floats where it is asked to.
  frame().TearOffPalette(kind, 1, 220, 220);
  pump();
  // Looked up through the same bar pointer as before: the close box only hid the pane, and tearing
  // off the same palette item shows that bar again instead of making another.
  EXPECT_TRUE(aui.GetPane(bar).IsShown());
  EXPECT_TRUE(aui.GetPane(bar).IsFloating());
  // Leaves the bar hidden for the tests that follow, as they share the one frame; Update() applies
  // the change.
  aui.GetPane(bar).Hide();
  aui.Update();
}

TEST(BarControls, TheEditBarsBoxesHaveTheirWidthsAndLooks) {
  CEditBar* bar = frame().edit_bar();
  EXPECT_EQ(bar->font_box()->GetSize().x, CEditBar::k_font_width);
  EXPECT_EQ(bar->style_box()->GetSize().x, CEditBar::k_style_width);
  EXPECT_EQ(bar->size_box()->GetSize().x, CEditBar::k_size_width);
  EXPECT_EQ(bar->style_set_box()->GetSize().x, CEditBar::k_style_set_width);
  // The zoom box stays raised; its list drops down two rows more than it holds.
  CStatusCombo* zoom = frame().zoom_combo();
  EXPECT_EQ(zoom->look(), combo_look::raised);
  const std::int32_t row = zoom->item_height();
  // With rows 20 high, a drop height of 240 passes, 250 fails for its partial row and 260 fails
  // the upper limit. The lower limit of four rows catches a list that has collapsed.
  EXPECT_EQ(zoom->drop_height() % row, 0);  // whole rows
  EXPECT_LE(zoom->drop_height(), 12 * row);  // ten entries and two
  EXPECT_GE(zoom->drop_height(), 4 * row);
}

TEST(BarControls, TheFileDialogKeepsItsParentDisabledWhileItRunsAndAnswersOkOrCancel) {
  wxFrame parent(nullptr, wxID_ANY, "parent");
  // Two answers cover both results: wxID_OK comes back as it is, while 0, which is not a button
  // id, has to come back as wxID_CANCEL.
  for (const auto& [answer, expected] : {std::pair<int, int>{wxID_OK, wxID_OK}, std::pair<int, int>{0, wxID_CANCEL}}) {
    bool disabled_while_running = false;
    // The answer is copied by an init-capture because C++17 lambdas cannot capture a structured
    // binding directly; the flag and the parent are taken by reference.
    EXPECT_EQ(run_with_parent_disabled(&parent,
                                       [&, answer = answer] {
                                         // Sampled inside the callback, since the parent is
                                         // enabled again by the time the call returns.
                                         disabled_while_running = !parent.IsEnabled();
                                         return answer;
                                       }),
              expected);
    EXPECT_TRUE(disabled_while_running);
    EXPECT_TRUE(parent.IsEnabled());
  }
}

}  // namespace
