/*
 * Changes the zoom of the running editor by keys and by mouse wheel, then checks the percentage
 * the editor holds and what the zoom combo shows. Key presses need a focused view and are followed
 * by pump_until, while wheel() hands its event straight to the canvas, so the zoom is checked as
 * soon as it returns.
 */
#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/uiaction.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"
#include "ui/bars/CStatusCombo.h"

namespace {

using namespace vq::test;

// With a delta of 120, a rotation of 120 is one notch up and -120 one notch down.
void wheel(CViewCanvas* canvas, int rotation, bool ctrl, bool shift) {
  wxMouseEvent e(wxEVT_MOUSEWHEEL);
  e.m_wheelRotation = rotation;
  e.m_wheelDelta = 120;
  e.m_controlDown = ctrl;
  e.m_shiftDown = shift;
  e.SetEventObject(canvas);
  canvas->GetEventHandler()->ProcessEvent(e);
  handle_simulated_input();  // and what its handling posted
}

TEST(Zoom, CtrlDigitsSetThePresets) {
  CVelmorantView* view = open_in_editor(data_dir() / "render" / "sum_row.vqf");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  ceqn_editor& ed = *view->editor();
  // Neighbouring presets differ, so from the second key on, a key that did nothing fails the wait.
  // 300 comes last because the width is measured there.
  const std::pair<char, int> keys[] = {{'1', 100}, {'4', 400}, {'2', 200}, {'3', 300}};
  for (const auto& row : keys) {
    const char key = row.first;
    const int zoom = row.second;
    press(key, wxMOD_CONTROL);
    ASSERT_TRUE(pump_until([&] { return ed.zoom == zoom; })) << key << ": zoom " << ed.zoom;
    EXPECT_EQ(frame().zoom_combo()->GetStringSelection(), wxString::Format("%d%%", zoom));
  }
  // The equation was laid out again at the new size.
  const int width_300 = ed.root->box.width();
  press('1', wxMOD_CONTROL);
  ASSERT_TRUE(pump_until([&] { return ed.zoom == 100; }));
  // Widths are whole pixels, so three times the smaller one need not match exactly; 6 allows two
  // pixels at 100%.
  EXPECT_NEAR(ed.root->box.width() * 3, width_300, 6);
}

// Ctrl steps by 100 and Ctrl+Shift by 10: 300 to 400, then 390, then 290.
TEST(Zoom, CtrlWheelStepsWithinRange) {
  CVelmorantView* view = open_in_editor(data_dir() / "render" / "sum_row.vqf");
  ASSERT_NE(view, nullptr);
  ceqn_editor& ed = *view->editor();
  view->document()->SetZoom(300);
  wheel(view->canvas(), 120, true, false);
  EXPECT_EQ(ed.zoom, 400);
  wheel(view->canvas(), -120, true, true);
  EXPECT_EQ(ed.zoom, 390);
  EXPECT_EQ(frame().zoom_combo()->GetStringSelection(), "390%");  // the slot for other percents
  wheel(view->canvas(), -120, true, false);
  EXPECT_EQ(ed.zoom, 290);
  view->document()->SetZoom(3200);
  wheel(view->canvas(), 120, true, false);
  EXPECT_EQ(ed.zoom, 3200);  // beyond 3200: nothing changes
  // 3195 + 10 would be 3205, and the step is dropped as a whole instead of stopping at 3200.
  view->document()->SetZoom(3195);
  wheel(view->canvas(), 120, true, true);
  EXPECT_EQ(ed.zoom, 3195);
  // At the low end a full step down would reach 0, so the zoom stays at 100.
  view->document()->SetZoom(100);
  wheel(view->canvas(), -120, true, false);
  EXPECT_EQ(ed.zoom, 100);
  // Without Ctrl the wheel scrolls and leaves the zoom alone.
  wheel(view->canvas(), -120, false, false);
  EXPECT_EQ(ed.zoom, 100);
}

}  // namespace
