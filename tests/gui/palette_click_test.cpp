#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/uiaction.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/ui_clock.h"
#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/native/ceqn_export_mgr.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/CToolPopup.h"
#include "ui/palettes/frame_drawing.h"
#include "ui/palettes/palette_pictures.h"
#include "ui/palettes/palette_setup.h"
#include "ui/palettes/palette_strip_logic.h"

namespace {

using namespace vq::test;

// The equation's content block as native text.
std::string content(ceqn_editor& ed) {
  mystring text;
  ceqn_export_mgr::write_content(ed, text);
  ceqn_export_mgr::reset_fonts();
  return std::string(text.c_str(), text.length());
}

// What the item inserts into an empty equation, as the engine's own tables give it.
std::string expected_after(palette_kind kind, std::int32_t group, std::int32_t item) {
  static ceqn_editor ed;
  const bool inserted =
      kind == palette_kind::template_items ? ed.insert_template(group, item) : ed.insert_symbol(group, item);
  const std::string out = content(ed);
  if (inserted) ed.undo();
  return out;
}

CToolPalette* strip(palette_kind kind) {
  return kind == palette_kind::template_items ? frame().template_palette() : frame().symbol_palette();
}

// Opens a group's pop-up as a press on its button does.
CToolPopup* open_group(palette_kind kind, std::int32_t group) {
  CToolPalette* s = strip(kind);
  s->ClosePopup();
  const wxRect b = s->ButtonRect(group);
  if (!s->OpenPopupAt(b.x + b.width / 2, b.y + b.height / 2)) return nullptr;
  handle_simulated_input();  // the server has mapped the pop-up
  return s->popup();
}

// Every cell of every pop-up, clicked where it is drawn: the equation gets what
// the engine's item tables give for that item, and Undo takes it away again.
TEST(PaletteClicks, EveryCellInsertsItsItemWithUndo) {
  // A small view: each click lays out and repaints it.
  frame().SetSize(700, 380);
  pump();
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  CVelmorantDocument* doc = view->document();
  ceqn_editor& ed = doc->editor();
  const std::string empty = content(ed);
  const palette_geometry g = frame().palettes().docked();
  int clicked = 0;
  for (const palette_kind kind : {palette_kind::template_items, palette_kind::symbol_items}) {
    for (const palette_group_row& row : palette_groups(kind)) {
      CToolPopup* popup = open_group(kind, row.group);
      ASSERT_NE(popup, nullptr) << row.group;
      EXPECT_TRUE(popup->IsShown());
      const auto [columns, rows] = palette_pictures::grid_of(g, kind, row.group);
      const pal_size picture = g.popup_picture_size(columns, rows);
      for (std::int32_t cell = 0; cell < columns * rows; ++cell) {
        const wxRect frame_rect = to_wx(g.popup_cell_frame(picture, cell));
        const std::int32_t item = popup->HitCell(frame_rect.x + frame_rect.width / 2, frame_rect.y + frame_rect.height / 2);
        ASSERT_EQ(item, cell) << "group " << row.group;
        const std::string expected = expected_after(kind, row.group, item);
        if (expected == empty) continue;  // no item there, or its dialog was cancelled
        popup->click_cell(item, false);
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + "/" + std::to_string(row.group) + "/" +
                     std::to_string(item));
        EXPECT_EQ(content(ed), expected);
        EXPECT_FALSE(popup->IsShown());  // a click closes every pop-up
        ASSERT_TRUE(ed.undo());
        EXPECT_EQ(content(ed), empty);
        ++clicked;
      }
    }
  }
  EXPECT_GT(clicked, 500);
  frame().SetSize(1000, 700);
  pump();
}

// While it lives, the window's timing rules read a clock the test moves.
struct scoped_manual_clock {
  scoped_manual_clock() : clock(static_cast<manual_ui_clock&>(set_ui_clock(std::make_unique<manual_ui_clock>()))) {}
  ~scoped_manual_clock() { reset_ui_clock(); }
  manual_ui_clock& clock;
};

// The same through the X server: a real press on a button, a release on a cell.
// The click is quick, though a busy machine handles its release later than the
// press rule's hold after its press: the pop-up stays open all the same.
TEST(PaletteClicks, ThroughTheMouse) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ceqn_editor& ed = view->document()->editor();
  frame().Raise();
  handle_simulated_input();  // the server has the window raised before the pointer comes
  CToolPalette* s = strip(palette_kind::symbol_items);
  s->ClosePopup();
  scoped_manual_clock late;
  const auto handled_late = [&late](wxMouseEvent& e) {
    late.clock.now += palette_strip_logic::k_hold_ms + 1;
    e.Skip();
  };
  s->Bind(wxEVT_LEFT_UP, handled_late);
  wxUIActionSimulator mouse;
  const wxRect b = s->ButtonRect(1);  // lower-case Greek
  mouse.MouseMove(s->ClientToScreen(b.GetPosition() + wxPoint(b.width / 2, b.height / 2)));
  mouse.MouseClick();
  handle_simulated_input();
  s->Unbind(wxEVT_LEFT_UP, handled_late);
  ASSERT_TRUE(pump_until([&] { return s->popup()->IsShown(); }));
  const palette_geometry g = frame().palettes().docked();
  const auto [columns, rows] = palette_pictures::grid_of(g, palette_kind::symbol_items, 1);
  const wxRect cell = to_wx(g.popup_cell_frame(g.popup_picture_size(columns, rows), 2));
  mouse.MouseMove(s->popup()->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
  mouse.MouseClick();
  ASSERT_TRUE(pump_until([&] { return ed.root->child != nullptr; }));
  EXPECT_EQ(content(ed), expected_after(palette_kind::symbol_items, 1, 2));
  EXPECT_FALSE(s->popup()->IsShown());
}

// A point of the screen that no window of the program covers.
wxPoint bare_screen_point(const wxWindow* popup) {
  const wxRect screen = wxDisplay(0u).GetGeometry();
  for (const wxPoint& p : {wxPoint(screen.GetRight() - 2, screen.GetBottom() - 2), wxPoint(screen.GetRight() - 2, 2),
                           wxPoint(2, screen.GetBottom() - 2), wxPoint(2, 2)}) {
    bool covered = popup->GetScreenRect().Contains(p);
    for (const wxWindow* w : wxTopLevelWindows) covered = covered || (w->IsShown() && w->GetScreenRect().Contains(p));
    if (!covered) return p;
  }
  return wxDefaultPosition;
}

// A pop-up opened from the keyboard (the Apps key held and a group's letter)
// stays open through a mouse release on the strip, however late: no press
// began a hold, and the editor's clock is never set against the events' times.
TEST(PaletteClicks, AKeyOpenedPopUpStaysOpenThroughALoneRelease) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  CToolPalette* s = strip(palette_kind::symbol_items);
  s->ClosePopup();
  scoped_manual_clock editor_time;  // far behind the server's
  wxUIActionSimulator input;
  input.KeyDown(WXK_MENU);
  input.Char('j');  // the symbol strip's second group
  input.KeyUp(WXK_MENU);
  handle_simulated_input();
  ASSERT_TRUE(pump_until([&] { return s->popup()->IsShown(); }));
  ASSERT_EQ(s->state().open_group(), 1);
  // Pressed on the bare screen, where nobody takes the press, and released over
  // the strip: the release alone comes to the strip.
  int releases = 0;
  const auto count = [&releases](wxMouseEvent& e) {
    ++releases;
    e.Skip();
  };
  s->Bind(wxEVT_LEFT_UP, count);
  const wxPoint bare = bare_screen_point(s->popup());
  ASSERT_NE(bare, wxDefaultPosition);
  const wxRect b = s->ButtonRect(1);
  input.MouseMove(bare);
  input.MouseDown();
  input.MouseMove(s->ClientToScreen(b.GetPosition() + wxPoint(b.width / 2, b.height / 2)));
  input.MouseUp();
  handle_simulated_input();
  s->Unbind(wxEVT_LEFT_UP, count);
  ASSERT_EQ(releases, 1);
  EXPECT_TRUE(s->popup()->IsShown());
  EXPECT_EQ(s->state().open_group(), 1);
  s->ClosePopup();
  close_test_documents();
}

// Tab in a 2 x 2 matrix put in from the palette: a matrix holds its cells
// column by column, and Tab goes from cell to cell in that order, down the
// first column and then down the second, as the program's Tab order for a
// matrix says; after the last cell it leaves the matrix.
TEST(PaletteClicks, TabGoesThroughAMatrixColumnByColumn) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ceqn_editor& ed = view->document()->editor();
  CToolPopup* popup = open_group(palette_kind::template_items, 13);
  ASSERT_NE(popup, nullptr);
  popup->click_cell(2, false);  // two rows of two cells
  ASSERT_TRUE(focus_view(view));
  for (const char* text : {"a", "b", "c", "d"}) {
    type_text(text);
    press(WXK_TAB);
  }
  type_text("e");
  const std::string typed = content(ed);
  // The first column box holds a and b, the second c and d; e follows the matrix.
  const size_t a = typed.find("\\C(a)"), b = typed.find("\\C(b)"), c = typed.find("\\C(c)"), d = typed.find("\\C(d)"),
               e = typed.find("\\C(e)");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && c != std::string::npos && d != std::string::npos &&
              e != std::string::npos)
      << typed;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_LT(c, d);
  EXPECT_LT(d, e);
  const size_t second_column = typed.find("\\R", typed.find("\\R") + 2);
  ASSERT_NE(second_column, std::string::npos) << typed;
  EXPECT_LT(b, second_column) << typed;
  EXPECT_GT(c, second_column) << typed;
  close_test_documents();
}

}  // namespace
