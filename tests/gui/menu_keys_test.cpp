// Keys a user presses while the equation has the focus that belong to the window:
// Alt and a menu's letter opens that menu, F1 what the Help menu offers; and a
// character no key of the test keyboard types ("±", from a compose key or another
// layout) arrives as the toolkit's character and goes in as its operator.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/menu.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/shell_service.h"
#include "app/web_pages.h"
#include "app/command_ids.h"
#include "tests/gui/gui_app.h"

namespace {

using namespace vq::test;

TEST(MenuKeys, AltAndALetterOpenTheMenuFromTheEquation) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  const wxMenu* file_menu = frame().GetMenuBar()->GetMenu(0);
  const wxMenu* opened = nullptr;
  const auto on_open = [&](wxMenuEvent& e) {
    e.Skip();
    if (opened == nullptr) opened = e.GetMenu();
  };
  frame().Bind(wxEVT_MENU_OPEN, on_open);
  press('f', wxMOD_ALT);
  pump_until([&] { return opened != nullptr; }, std::chrono::seconds(5));
  press(WXK_ESCAPE);
  pump();
  frame().Unbind(wxEVT_MENU_OPEN, on_open);
  EXPECT_EQ(opened, file_menu);
  // The letter did not go into the equation.
  EXPECT_EQ(document_content(view->document()).find("\\C(f)"), std::string::npos) << document_content(view->document());
  close_test_documents();
}

TEST(MenuKeys, F1OpensTheShortcutKeyList) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  auto* shell = static_cast<recording_shell*>(&set_shell(std::make_unique<recording_shell>()));
  press(WXK_F1);
  pump();
  const std::vector<std::string> opened = shell->opened;
  reset_shell();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], web_page_address(cmd::shortcut_keys_page));
  close_test_documents();
}

TEST(MenuKeys, APlusMinusTypedIsTheOperator) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  type_text("a");
  wxKeyEvent plus_minus(wxEVT_CHAR);
  plus_minus.m_uniChar = 0xB1;
  plus_minus.m_keyCode = 0xB1;
  plus_minus.SetEventObject(view->canvas());
  view->canvas()->ProcessWindowEvent(plus_minus);
  type_text("b");
  EXPECT_EQ(document_content(view->document()), "\\CONTENT{\\B{\\C(a)\\S(379)\\C(b)}}");
  close_test_documents();
}

}  // namespace
