// The nudge bar on the running editor: what its fields show, the pad's
// regions through the X server, Apply, and the fields' filter.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "ui/bars/CNudgeButtonsItem.h"
#include "ui/bars/CNudgeDialogBar.h"
#include "ui/bars/nudge_pad.h"

namespace {

using namespace vq::test;

std::string text_of(wxTextCtrl* field) { return field->GetValue().utf8_string(); }

TEST(NudgeBar, FollowsTheSelectionAndMovesIt) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  ceqn_editor& ed = *view->editor();
  CNudgeDialogBar* bar = frame().nudge_bar();
  ASSERT_NE(bar, nullptr);
  type_text("ab");
  bar->UpdateNudgeValues();
  EXPECT_FALSE(bar->apply_button()->IsEnabled());  // no block selection
  EXPECT_EQ(text_of(bar->field(0)), "0");
  press('a', wxMOD_CONTROL);
  ASSERT_EQ(ed.block_sel, 1);
  bar->UpdateNudgeValues();
  EXPECT_TRUE(bar->pad()->IsEnabled());
  EXPECT_TRUE(bar->apply_button()->IsEnabled());

  // A corner: right and down, two undo steps.
  bar->on_region(8);
  ASSERT_NE(ed.sel_end_item, nullptr);
  const int dx = ed.sel_end_item->nudge.x;
  EXPECT_GT(dx, 0);
  EXPECT_EQ(ed.sel_end_item->nudge.y, dx);
  EXPECT_EQ(text_of(bar->field(0)), std::to_string(dx));
  EXPECT_EQ(text_of(bar->field(1)), std::to_string(dx));
  bar->on_region(k_nudge_reset_region);
  EXPECT_TRUE(ed.sel_end_item->nudge.is_zero());
  EXPECT_EQ(text_of(bar->field(0)), "0");

  // Apply sets the typed offset.
  bar->field(0)->ChangeValue("-5");
  bar->field(1)->ChangeValue("7");
  bar->on_apply();
  EXPECT_EQ(ed.sel_end_item->nudge.x, -5);
  EXPECT_EQ(ed.sel_end_item->nudge.y, 7);

  // Through the mouse: a press and release on the left arrow moves left; a
  // press that leaves the arrow before the release does nothing.
  frame().aui().GetPane("Nudge").Show().Float();
  frame().aui().Update();
  // The floating bar is a window of its own: above the main window, so the clicks reach it.
  if (wxWindow* floating = frame().aui().GetPane("Nudge").frame) floating->Raise();
  CNudgeButtonsItem* pad = bar->pad();
  ASSERT_TRUE(pump_until([&] { return pad->IsShownOnScreen(); }));
  handle_simulated_input();  // the server has the window shown and raised before the pointer comes
  const wxSize size = pad->GetClientSize();
  const nudge_pad_offset at = nudge_pad_offset_in(size.x, size.y);
  wxUIActionSimulator mouse;
  mouse.MouseMove(pad->ClientToScreen(wxPoint(at.x + 5, at.y + 30)));
  handle_simulated_input();
  mouse.MouseClick();
  ASSERT_TRUE(pump_until([&] { return ed.sel_end_item->nudge.x < -5; }));
  const int x = ed.sel_end_item->nudge.x;
  mouse.MouseMove(pad->ClientToScreen(wxPoint(at.x + 53, at.y + 30)));
  handle_simulated_input();
  mouse.MouseDown();
  handle_simulated_input();
  mouse.MouseMove(pad->ClientToScreen(wxPoint(at.x + 17, at.y + 17)));
  handle_simulated_input();
  mouse.MouseUp();
  handle_simulated_input();
  EXPECT_EQ(ed.sel_end_item->nudge.x, x);
  EXPECT_EQ(pad->pressed_region(), -1);
  close_all_documents();
  bar->UpdateNudgeValues();
  EXPECT_FALSE(bar->pad()->IsEnabled());
  EXPECT_EQ(text_of(bar->field(0)), "");
}

TEST(NudgeBar, FieldsKeepDigitsOnly) {
  CNudgeDialogBar* bar = frame().nudge_bar();
  ASSERT_NE(bar, nullptr);
  wxTextCtrl* field = bar->field(0);
  field->Enable();
  field->ChangeValue("");
  for (const char c : std::string("1a-2")) {
    field->SetInsertionPointEnd();
    field->WriteText(wxString(c));
  }
  EXPECT_EQ(text_of(field), "12");
  EXPECT_EQ(field->GetInsertionPoint(), 2);
  field->ChangeValue("");
  field->WriteText("abc");
  EXPECT_EQ(text_of(field), "0");
  field->ChangeValue("");
  field->WriteText("-");
  EXPECT_EQ(text_of(field), "-");
}

}  // namespace
