#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/CViewCanvas.h"
#include "app/CVelmorantDocument.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "app/CMainFrame.h"
#include "platform/dc/cairo_dc.h"
#include "app/CVelmorantView.h"
#include "app/core/dialogs/style/spacing_pages.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/dialogs/dialog_services.h"
#include "app/dialogs/style/CDefineSpacingPage.h"
#include "app/dialogs/style/CDefineStyleSheet.h"
#include "app/dialogs/style/CSpacingPage.h"
#include "app/dialogs/style/length_row.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "tests/gui/gui_app.h"
#include "ui/controls/CNumEdit.h"

namespace {

using namespace vq::test;

CDefineStyleSheet* open_sheet() {
  for (wxWindow* w : wxTopLevelWindows) {
    auto* sheet = dynamic_cast<CDefineStyleSheet*>(w);
    if (sheet && sheet->IsModal()) return sheet;
  }
  return nullptr;
}

// Runs `open`, which brings the sheet up modally, and `inside` once it is up (within
// its modal loop); `inside` has to close it. False when the sheet never came.
bool with_sheet(const std::function<void()>& open, const std::function<void(CDefineStyleSheet&)>& inside) {
  bool ran = false;
  // A timer looks for the sheet: it fires inside the sheet's modal loop too.
  wxTimer look;
  look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    CDefineStyleSheet* sheet = open_sheet();
    if (!sheet || ran) return;
    ran = true;
    look.Stop();
    inside(*sheet);
    // A sheet the script left open is cancelled, so that the test goes on.
    if (sheet->IsModal()) sheet->OnCancelButton();
  });
  look.Start(50);
  open();
  pump_until([&] { return ran; });
  look.Stop();
  pump();
  return ran;
}

// A key through the X server to the sheet, until it closed.
void key_to(CDefineStyleSheet& sheet, wxWindow* target, int key) {
  sheet.Raise();
  target->SetFocus();
  pump_until([&] { return wxWindow::FindFocus() == target; });
  wxUIActionSimulator keys;
  keys.Char(key);
  handle_simulated_input();
  pump_until([&] { return !sheet.IsModal(); });
}

TEST(DefineStyleSheet, EachMenuKeyOpensItsPageOverTheActiveDocument) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  CVelmorantDocument* doc = view->document();
  doc->core().spacings[4] = cunit(cunit::points, 6.5f);
  struct opening {
    int modifiers;
    int page;
  };
  const opening openings[] = {
      {wxMOD_CONTROL | wxMOD_SHIFT, CDefineStyleSheet::style_page},  // "&Define Style..."
      {wxMOD_CONTROL | wxMOD_ALT, CDefineStyleSheet::size_page},     // "&Define Size..."
      {wxMOD_CONTROL, CDefineStyleSheet::spacing_page},              // "Define &Spacing..."
  };
  for (const opening& o : openings) {
    ASSERT_TRUE(focus_view(view));
    int shown_page = -1;
    const bool opened = with_sheet([&] { press('5', o.modifiers); }, [&](CDefineStyleSheet& sheet) {
      shown_page = sheet.pages()->GetSelection();
      EXPECT_EQ(sheet.session().document(), &doc->core());
      EXPECT_EQ(sheet.spacing()->spacing_pages()[1]->row(1)->field()->GetValue(), "6.5");
      key_to(sheet, sheet.pages(), WXK_ESCAPE);
      EXPECT_FALSE(sheet.IsModal());
    });
    EXPECT_TRUE(opened) << o.page;
    EXPECT_EQ(shown_page, o.page);
  }
  EXPECT_EQ(doc->core().spacings[4], cunit(cunit::points, 6.5f));
  close_test_documents();
}

// Whether a menu item is enabled once the menus were brought up to date, as opening
// them does.
bool menu_enabled(std::int32_t command) {
  wxMenuBar* bar = frame().GetMenuBar();
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) frame().DoMenuUpdates(bar->GetMenu(i));
  const wxMenuItem* item = bar->FindItem(cmd::wx_id(command));
  return item != nullptr && item->IsEnabled();
}

// The File menu follows the active document in every case: greyed while there is
// none, and usable again once there is one, also after the sheet was opened, every
// page visited and cancelled. The view still shows the equation.
TEST(DefineStyleSheet, AfterCancelTheMenusFollowTheActiveDocument) {
  constexpr std::int32_t k_commands[] = {cmd::file_save, cmd::file_save_as, cmd::close_all, cmd::file_print,
                                         cmd::file_print_preview};
  for (const std::int32_t command : k_commands) ASSERT_NE(frame().GetMenuBar()->FindItem(cmd::wx_id(command)), nullptr);
  close_all_documents();
  for (const std::int32_t command : k_commands) EXPECT_FALSE(menu_enabled(command)) << command;

  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  type_text("a+b");
  const bool opened = with_sheet([&] { send_command(&frame(), cmd::define_style); }, [&](CDefineStyleSheet& sheet) {
    for (std::size_t page = 0; page < sheet.pages()->GetPageCount(); ++page) {
      sheet.pages()->SetSelection(page);
      handle_simulated_input();  // the page shown and painted as the server answers
    }
    key_to(sheet, sheet.pages(), WXK_ESCAPE);
  });
  ASSERT_TRUE(opened);
  // The view is active again once the toolkit has given its window back the focus.
  EXPECT_TRUE(pump_until([&] { return active_view() == view; }));
  for (const std::int32_t command : k_commands) EXPECT_TRUE(menu_enabled(command)) << command;
  // The view's picture holds the equation's ink.
  vq::platform::cairo_dc* backing = view->canvas()->backing();
  ASSERT_NE(backing, nullptr);
  int ink = 0;
  for (std::int32_t y = 0; y < backing->height(); y += 2) {
    for (std::int32_t x = 0; x < std::min<std::int32_t>(backing->width(), 300); x += 2) {
      ink += backing->pixel(x, y).value_or(0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 10);
  close_test_documents();
  open_in_editor(startup_file());  // as the other tests expect it
}

TEST(DefineStyleSheet, TheSpacingPalettesShapeItemOpensTheShapePage) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ceqn_editor& ed = view->document()->editor();
  install_window_dialogs();
  int shown_page = -1;
  bool recorded = true;
  const bool opened = with_sheet([&] { recorded = ed.insert_template(15, 41); }, [&](CDefineStyleSheet& sheet) {
    shown_page = sheet.pages()->GetSelection();
    sheet.OnCancelButton();
  });
  reset_edit_dialogs();
  EXPECT_TRUE(opened);
  EXPECT_EQ(shown_page, CDefineStyleSheet::shape_page);
  EXPECT_FALSE(recorded);  // the item leaves no undo step of its own
  close_test_documents();
}

TEST(DefineStyleSheet, ReturnCommitsASpacingRowIntoTheDocumentWithUndo) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  CVelmorantDocument* doc = view->document();
  const cunit opening = doc->core().spacings[5];
  ASSERT_TRUE(focus_view(view));
  with_sheet([&] { press('5', wxMOD_CONTROL); }, [&](CDefineStyleSheet& sheet) {
    CSpacingPage* fractions = sheet.spacing()->spacing_pages()[1];
    sheet.spacing()->tabs()->SetSelection(1);
    CNumEdit* field = fractions->row(2)->field();  // "Denominator depth"
    field->SetValue("80");
    key_to(sheet, field, WXK_RETURN);
  });
  EXPECT_EQ(doc->core().spacings[5], cunit(opening.unit, 80.0f));
  EXPECT_TRUE(doc->IsModified());
  ASSERT_TRUE(focus_view(view));
  press('Z', wxMOD_CONTROL);
  EXPECT_TRUE(pump_until([&] { return doc->core().spacings[5] == opening; }));
  close_test_documents();
}

}  // namespace
