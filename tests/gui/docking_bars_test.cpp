// The docking bars on the running editor: the palette bars' frame and grip
// line, the size their fixed layout gives them; a docked tear-off bar's edge
// dragged with its outline following the mouse; a floating one sized by a
// corner.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "app/CMainFrame.h"
#include "tests/gui/gui_app.h"
#include "ui/palettes/CFloatDialogBar.h"
#include "ui/palettes/CItemDialogBar.h"
#include "ui/palettes/CToolFloat.h"
#include "ui/palettes/CToolPalette.h"

namespace {

using namespace vq::test;

// The picture of a window as the screen shows it.
wxImage grab(wxWindow* window) {
  const wxRect r = window->GetScreenRect();
  wxBitmap bitmap(r.width, r.height);
  wxMemoryDC memory(bitmap);
  wxScreenDC screen;
  memory.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
  memory.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

// A pixel as 0xRRGGBB.
unsigned long pixel(const wxImage& image, int x, int y) {
  return (unsigned long)image.GetRed(x, y) << 16 | (unsigned long)image.GetGreen(x, y) << 8 | image.GetBlue(x, y);
}

// Repaints a window and waits until it has painted the whole of its size: the
// toolkit may paint it once more at the size it had until the frame's new size
// came back from the X server, which leaves its new edge unpainted. The screen's
// picture is read on the connection the paint went out on, so it shows the paint.
bool painted_whole(wxWindow* window) {
  bool whole = false;
  const auto on_paint = [&whole, window](wxPaintEvent& e) {
    whole = whole || window->GetUpdateRegion().Contains(window->GetClientRect()) == wxInRegion;
    e.Skip();
  };
  window->Bind(wxEVT_PAINT, on_paint);
  window->Refresh();
  const bool painted = pump_until([&whole] { return whole; });
  window->Unbind(wxEVT_PAINT, on_paint);
  return painted;
}

unsigned long rgb_of(const wxColour& c) { return (unsigned long)c.Red() << 16 | (unsigned long)c.Green() << 8 | c.Blue(); }

TEST(DockingBars, ThePaletteBarsSpanTheirDockWithFrameAndGripLine) {
  frame().SetSize(1000, 640);
  frame().Raise();
  CItemDialogBar* bar = frame().template_bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->content(), frame().template_palette());
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::top; }));
  // The frame's new size comes back from the X server, and the dock is laid out for it.
  ASSERT_TRUE(pump_until([&] { return bar->GetSize().x >= frame().GetClientSize().x - 4; }))
      << bar->GetSize().x << " in " << frame().GetClientSize().x;
  // The palette lies past the grip line, as large as it asks to be.
  const wxSize preferred = frame().template_palette()->preferred_size();
  EXPECT_EQ(bar->content()->GetPosition(), wxPoint(8, 2));
  EXPECT_EQ(bar->GetClientSize().y, preferred.y + 4);
  // Docked, the bar is what its fixed layout says: as long as the frame is wide.
  wxAuiPaneInfo& pane = frame().aui().GetPane(bar);
  const wxSize client = frame().GetClientSize();
  const bar_size fixed = bar->fixed_layout(false, true, client.x - 4, client.y - 4);
  EXPECT_EQ(fixed, (bar_size{client.x, preferred.y + 4}));
  EXPECT_EQ(pane.best_size, wxSize(fixed.width, fixed.height));
  EXPECT_GE(bar->GetSize().x, client.x - 4);  // less the dock's borders

  // On screen: the 3-D frame at the edges, the grip line 1 to 3 pixels in.
  const unsigned long light = rgb_of(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  const unsigned long dark = rgb_of(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  const unsigned long face = rgb_of(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  ASSERT_NE(light, dark);
  ASSERT_NE(light, face);
  ASSERT_TRUE(painted_whole(bar));
  const wxImage picture = grab(bar);
  const int middle = picture.GetHeight() / 2;
  EXPECT_EQ(pixel(picture, 0, middle), light);
  EXPECT_EQ(pixel(picture, 1, middle), light);
  EXPECT_EQ(pixel(picture, 3, middle), dark);
  EXPECT_EQ(pixel(picture, 5, middle), face);  // between the grip line and the palette
  EXPECT_EQ(pixel(picture, picture.GetWidth() - 1, middle), dark);
  EXPECT_EQ(pixel(picture, picture.GetWidth() / 2, picture.GetHeight() - 1), dark);

  // Floating: the palette 4 pixels in (no grip line to pass), the window its floating size.
  pane.Float().FloatingPosition(300, 300);
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::floating && pane.frame != nullptr; }));
  EXPECT_TRUE(pump_until([&] { return bar->content()->GetPosition() == wxPoint(4, 2); }));
  const bar_size floating = bar->floating_size();
  EXPECT_EQ(floating, (bar_size{preferred.x + 12, preferred.y + 4}));
  EXPECT_EQ(bar->fixed_layout(false, true, client.x - 4, client.y - 4), floating);
  pane.Dock().Top().Row(1);
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::top; }));
  EXPECT_EQ(bar->content()->GetPosition(), wxPoint(8, 2));
}

// A floating palette made narrower than its row of buttons wraps them into
// rows, and its window grows to show every row; docked again, one row.
TEST(DockingBars, AFloatingPaletteSizedNarrowerWrapsItsButtons) {
  CItemDialogBar* bar = frame().template_bar();
  CToolPalette* strip = frame().template_palette();
  ASSERT_NE(bar, nullptr);
  wxAuiPaneInfo& pane = frame().aui().GetPane(bar);
  pane.Float().FloatingPosition(200, 300);
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::floating && pane.frame != nullptr; }));
  ASSERT_TRUE(pump_until([&] { return strip->GetClientSize().x >= strip->preferred_size().x; }));
  EXPECT_EQ(strip->buttons_per_row(), 18);
  wxWindow* window = pane.frame;
  const wxSize wide = window->GetClientSize();
  window->SetClientSize(wide.x / 3, wide.y);
  ASSERT_TRUE(pump_until([&] { return strip->buttons_per_row() < 18; }));
  const std::int32_t per_row = strip->buttons_per_row();
  const std::int32_t rows = (18 + per_row - 1) / per_row;
  EXPECT_GE(rows, 3);
  // Every button is whole inside the palette, and a press on it finds it.
  EXPECT_TRUE(pump_until([&] { return strip->ButtonRect(17).GetBottom() < strip->GetClientSize().y; }))
      << strip->ButtonRect(17).GetBottom() << " in " << strip->GetClientSize().y;
  for (std::int32_t i = 0; i < 18; ++i) {
    const wxRect b = strip->ButtonRect(i);
    EXPECT_LT(b.GetRight(), strip->GetClientSize().x) << i;
    EXPECT_EQ(strip->HitButton(b.x + b.width / 2, b.y + b.height / 2), i);
  }
  EXPECT_GT(strip->ButtonRect(per_row).y, strip->ButtonRect(0).GetBottom());  // the second row is below the first
  EXPECT_GT(window->GetClientSize().y, wide.y);
  pane.Dock().Top().Row(1);
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::top; }));
  EXPECT_EQ(strip->buttons_per_row(), 18);
}

CFloatDialogBar* torn_off(std::int32_t group, int x, int y) {
  const auto kind = static_cast<std::int32_t>(palette_kind::template_items);
  frame().TearOffPalette(kind, group, x, y);
  CToolFloat* content = frame().tear_off_window(kind, group);
  return content ? dynamic_cast<CFloatDialogBar*>(content->GetParent()) : nullptr;
}

// Moves the pointer and waits until the server has it there.
void move_pointer(wxUIActionSimulator& mouse, const wxPoint& to) {
  mouse.MouseMove(to);
  ASSERT_TRUE(pump_until([&] { return wxGetMousePosition() == to; }));
}

// The top-left corner of a floating bar's window dragged far past its
// bottom-right: the bar keeps the size of its picture, its right and bottom
// edges where they were.
void drag_top_left_corner_past_the_other(wxUIActionSimulator& mouse, CFloatDialogBar* bar, wxWindow* window) {
  const wxRect before = window->GetScreenRect();
  move_pointer(mouse, bar->ClientToScreen(wxPoint(1, 1)));
  mouse.MouseDown();
  ASSERT_TRUE(pump_until([&] { return bar->sizing_corner() == 13; }));
  mouse.MouseMove(before.GetBottomRight() + wxPoint(100, 100));
  EXPECT_TRUE(pump_until([&] { return bar->GetClientSize() == bar->content()->picture_size(); }))
      << bar->GetClientSize().x << "x" << bar->GetClientSize().y;
  mouse.MouseUp();
  ASSERT_TRUE(pump_until([&] { return bar->sizing_corner() == 0; }));
  EXPECT_EQ(window->GetScreenRect().GetBottomRight(), before.GetBottomRight());
}

// Hides a bar's pane and waits until the bar is off the screen.
void hide_bar(wxWindow* bar) {
  frame().aui().GetPane(bar).Hide();
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return !bar->IsShownOnScreen(); }));
}

// Docks a bar in a row of its own at the top and waits until it shows there.
void dock_on_top(CFloatDialogBar* bar) {
  frame().aui().GetPane(bar).Dock().Top().Row(6);
  frame().aui().Update();
  ASSERT_TRUE(pump_until([&] { return bar->dock() == dock_side::top && bar->IsShownOnScreen(); }));
}

// A docked bar's edge dragged `by` pixels further into the frame.
void drag_docked_edge(CFloatDialogBar* bar, int by) {
  const wxSize docked = bar->GetClientSize();
  bar->finish_resize(0, by);
  ASSERT_TRUE(pump_until([&] { return bar->GetClientSize().y == docked.y + by; }));
}

// Once the bar floats, it takes its floating size.
void expect_floating_at_its_floating_size(CFloatDialogBar* bar) {
  const wxAuiPaneInfo& pane = frame().aui().GetPane(bar);
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && bar->dock() == dock_side::floating; }));
  const wxSize floating(bar->sizes().floating.width, bar->sizes().floating.height);
  EXPECT_TRUE(pump_until([&] { return bar->GetClientSize() == floating; }))
      << bar->GetClientSize().x << "x" << bar->GetClientSize().y << " for " << floating.x << "x" << floating.y;
}

TEST(DockingBars, ADraggedEdgeShowsItsOutlineAndTheReleaseSetsTheThickness) {
  frame().SetSize(1000, 640);
  frame().Raise();
  CFloatDialogBar* bar = torn_off(2, 200, 200);
  ASSERT_NE(bar, nullptr);
  wxAuiManager& aui = frame().aui();
  aui.GetPane(bar).Dock().Top().Row(6);
  aui.Update();
  ASSERT_TRUE(pump_until([&] {
    return bar->dock() == dock_side::top && bar->IsShownOnScreen() && bar->GetSize().x > bar->GetMinSize().x;
  }));
  const wxSize before = bar->GetClientSize();
  const vq::platform::irect edge = float_bar_frame_of(dock_side::top, before.x, before.y).edge;
  const wxPoint at = bar->GetPosition();
  const vq::platform::irect edge_in_frame{edge.left + at.x, edge.top + at.y, edge.right + at.x, edge.bottom + at.y};
  const wxPoint grip((edge.left + edge.right) / 2, (edge.top + edge.bottom) / 2);

  wxUIActionSimulator mouse;
  move_pointer(mouse, bar->ClientToScreen(grip));
  mouse.MouseDown();
  ASSERT_TRUE(pump_until([&] { return bar->tracking_outline() != nullptr; }));
  const auto rect_of = [](const vq::platform::irect& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); };
  EXPECT_EQ(bar->tracking_outline()->GetRect(), rect_of(edge_in_frame));
  // Down by 25 pixels (and sideways, which the outline does not follow).
  mouse.MouseMove(bar->ClientToScreen(grip + wxPoint(30, 25)));
  ASSERT_TRUE(pump_until([&] {
    return bar->tracking_outline() && bar->tracking_outline()->GetRect() ==
                                          rect_of(splitter_track_rect(dock_side::top, edge_in_frame, 30, 25));
  }));
  EXPECT_EQ(bar->tracking_outline()->GetRect().y, edge_in_frame.top + 25);
  EXPECT_EQ(bar->tracking_outline()->GetRect().x, edge_in_frame.left);
  mouse.MouseUp();
  ASSERT_TRUE(pump_until([&] { return bar->tracking_outline() == nullptr; }));
  ASSERT_TRUE(pump_until([&] { return bar->GetClientSize().y == before.y + 25; }))
      << bar->GetClientSize().y << " from " << before.y;
  hide_bar(bar);
}

// After its edge was dragged, a docked tear-off bar's dock/float box floats it
// at its floating size (not the docked size, nor that of its window when it
// last floated), and its top-left corner dragged past the other makes it no
// smaller than its picture, its bottom-right corner staying where it was.
TEST(DockingBars, ABarFloatedAfterAnEdgeDragTakesItsFloatingSize) {
  frame().SetSize(1000, 640);
  frame().Raise();
  CFloatDialogBar* bar = torn_off(4, 200, 200);
  ASSERT_NE(bar, nullptr);
  wxAuiManager& aui = frame().aui();
  wxAuiPaneInfo& pane = aui.GetPane(bar);
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && pane.frame->IsShownOnScreen(); }));
  const wxSize grown = pane.frame->GetSize() + wxSize(80, 60);
  pane.frame->SetSize(grown);
  ASSERT_TRUE(pump_until([&] { return pane.floating_size == grown; }));
  ASSERT_NO_FATAL_FAILURE(dock_on_top(bar));
  ASSERT_NO_FATAL_FAILURE(drag_docked_edge(bar, 120));
  const vq::platform::irect box = float_bar_gripper_of(dock_side::top, bar->GetClientSize().x, bar->GetClientSize().y).dock_box;
  wxUIActionSimulator mouse;
  move_pointer(mouse, bar->ClientToScreen(wxPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2)));
  mouse.MouseClick();
  ASSERT_NO_FATAL_FAILURE(expect_floating_at_its_floating_size(bar));
  wxWindow* window = pane.frame;
  window->Raise();
  ASSERT_TRUE(pump_until([&] { return window->IsShownOnScreen(); }));
  drag_top_left_corner_past_the_other(mouse, bar, window);
  hide_bar(bar);
}

// Torn off its palette again after its edge was dragged, a docked bar floats
// at its floating size: the thickness it took docked is no minimum of its window.
TEST(DockingBars, ABarTornOffAgainAfterAnEdgeDragTakesItsFloatingSize) {
  frame().SetSize(1000, 640);
  frame().Raise();
  CFloatDialogBar* bar = torn_off(7, 200, 200);
  ASSERT_NE(bar, nullptr);
  ASSERT_NO_FATAL_FAILURE(dock_on_top(bar));
  ASSERT_NO_FATAL_FAILURE(drag_docked_edge(bar, 40));
  ASSERT_EQ(torn_off(7, 250, 250), bar);
  ASSERT_NO_FATAL_FAILURE(expect_floating_at_its_floating_size(bar));
  hide_bar(bar);
}

TEST(DockingBars, AFloatingTearOffBarIsSizedByItsCorners) {
  CFloatDialogBar* bar = torn_off(3, 300, 250);
  ASSERT_NE(bar, nullptr);
  wxAuiPaneInfo& pane = frame().aui().GetPane(bar);
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && bar->dock() == dock_side::floating; }));
  wxWindow* window = pane.frame;
  window->Raise();
  const wxSize floating(bar->sizes().floating.width, bar->sizes().floating.height);
  ASSERT_TRUE(pump_until([&] { return window->IsShownOnScreen() && bar->GetClientSize() == floating; }));
  const wxRect r = window->GetScreenRect();
  const wxSize client = window->GetClientSize();
  const int border_x = r.width - client.x, border_y = r.height - client.y;
  const int caption = std::max(0, border_y - border_x);

  // The bottom-right corner, 40 pixels right and 30 down: the bar reaches the mouse.
  const wxSize size = bar->GetClientSize();
  const wxPoint corner = bar->ClientToScreen(wxPoint(size.x - 2, size.y - 2));
  wxUIActionSimulator mouse;
  move_pointer(mouse, corner);
  mouse.MouseDown();
  ASSERT_TRUE(pump_until([&] { return bar->sizing_corner() == 17; }));
  const wxPoint to = corner + wxPoint(40, 30);
  mouse.MouseMove(to);
  const wxSize expected(to.x - r.x, to.y - caption - r.y);
  EXPECT_TRUE(pump_until([&] { return bar->GetClientSize() == expected; }))
      << bar->GetClientSize().x << "x" << bar->GetClientSize().y << " for " << expected.x << "x" << expected.y;
  mouse.MouseUp();
  ASSERT_TRUE(pump_until([&] { return bar->sizing_corner() == 0; }));
  EXPECT_EQ(window->GetScreenRect().GetPosition(), r.GetPosition());  // the top-left corner stayed
  EXPECT_EQ(pane.floating_size, window->GetSize());

  drag_top_left_corner_past_the_other(mouse, bar, window);
  hide_bar(bar);
}

// The cursor over a point of a floating tear-off bar says what a press there
// does: the sizing arrows at its corners (on its picture or on the bar past it),
// else the arrow.
TEST(DockingBars, TheCursorOverATearOffBarShowsWhatAPressDoes) {
  frame().SetSize(1000, 640);
  frame().Raise();
  CFloatDialogBar* bar = torn_off(7, 300, 250);
  ASSERT_NE(bar, nullptr);
  wxAuiManager& aui = frame().aui();
  wxAuiPaneInfo& pane = aui.GetPane(bar);
  ASSERT_TRUE(pump_until([&] { return pane.frame != nullptr && pane.frame->IsShownOnScreen(); }));
  // Larger than its picture, so that the bar shows past it at the right and bottom.
  const wxSize picture = bar->content()->picture_size();
  pane.frame->SetClientSize(picture + wxSize(40, 30));
  ASSERT_TRUE(pump_until([&] { return bar->GetClientSize() == picture + wxSize(40, 30); }));
  pane.frame->Raise();
  // The toolkit keeps one cursor of each kind, so a window shows the kind it was
  // given (its two diagonal arrows are one).
  ASSERT_EQ(wxCursor(wxCURSOR_SIZENWSE).GetCursor(), wxCursor(wxCURSOR_SIZENWSE).GetCursor());
  ASSERT_NE(wxCursor(wxCURSOR_SIZENWSE).GetCursor(), wxCursor(wxCURSOR_SIZENS).GetCursor());
  ASSERT_NE(wxCursor(wxCURSOR_SIZENWSE).GetCursor(), wxCursor(wxCURSOR_SIZEWE).GetCursor());
  ASSERT_NE(wxCursor(wxCURSOR_SIZENS).GetCursor(), wxCursor(wxCURSOR_SIZEWE).GetCursor());
  const auto shows = [](wxWindow* window, wxStockCursor kind) {
    const wxCursor& c = window->GetCursor();
    return kind == wxCURSOR_NONE ? !c.IsOk() : c.IsOk() && c.GetCursor() == wxCursor(kind).GetCursor();
  };
  wxUIActionSimulator mouse;
  const wxSize size = bar->GetClientSize();
  struct point_case {
    const char* where;
    wxPoint at;  // in the bar
    bool on_picture;
    wxStockCursor cursor;
  };
  const point_case floating[] = {
      {"top-left corner", {1, 1}, true, wxCURSOR_SIZENWSE},
      {"picture's inside", {picture.x / 2, picture.y / 2}, true, wxCURSOR_NONE},
      {"top-right corner", {size.x - 2, 1}, false, wxCURSOR_SIZENESW},
      {"bar's inside", {size.x - 20, size.y / 2}, false, wxCURSOR_NONE},
      {"bottom-right corner", {size.x - 2, size.y - 2}, false, wxCURSOR_SIZENWSE},
      {"bottom-left corner", {1, size.y - 2}, false, wxCURSOR_SIZENESW},
      {"bar's inside again", {size.x / 2, size.y - 15}, false, wxCURSOR_NONE},
  };
  for (const point_case& c : floating) {
    mouse.MouseMove(bar->ClientToScreen(c.at));
    wxWindow* under = c.on_picture ? static_cast<wxWindow*>(bar->content()) : bar;
    EXPECT_TRUE(pump_until([&] { return shows(under, c.cursor); })) << c.where;
  }

  hide_bar(bar);
}

}  // namespace
