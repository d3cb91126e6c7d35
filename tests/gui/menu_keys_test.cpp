// Keys a user presses while the equation has the focus that belong to the window:
// Alt and a menu's letter opens that menu, F1 the program's shortcut keys (and the
// Help menu's web pages, which say so when nothing opens them); and a
// character no key of the test keyboard types ("±", from a compose key or another
// layout) arrives as the toolkit's character and goes in as its operator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <wx/html/htmlwin.h>
#include <wx/menu.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/help_window.h"
#include "app/shell_service.h"
#include "app/wx_commands.h"
#include "platform/wx/xdg_shell.h"
#include "app/web_pages.h"
#include "app/command_ids.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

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
  pump_until([&] { return opened != nullptr; });
  press(WXK_ESCAPE);
  pump();
  frame().Unbind(wxEVT_MENU_OPEN, on_open);
  EXPECT_EQ(opened, file_menu);
  // The letter did not go into the equation.
  EXPECT_EQ(document_content(view->document()).find("\\C(f)"), std::string::npos) << document_content(view->document());
  close_test_documents();
}

// F1 shows the program's own page of shortcut keys, in a window of its own,
// with no browser asked.
TEST(MenuKeys, F1ShowsTheShortcutKeysInAWindowOfTheProgram) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  auto* shell = static_cast<recording_shell*>(&set_shell(std::make_unique<recording_shell>()));
  press(WXK_F1);
  pump_until([] { return help_window::shown() != nullptr && help_window::shown()->IsShown(); });
  const std::vector<std::string> opened = shell->opened;
  reset_shell();
  EXPECT_TRUE(opened.empty());
  help_window* window = help_window::shown();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTitle(), "Velmorant Shortcut Keys");
  const std::string text = window->page()->ToText().utf8_string();
  for (const char* line : {"Ctrl+Shift+K\nFile > Convert...\n", "\nCtrl+O\nFile > Open...\n",
                           "\nF1\nHelp > Velmorant Shortcut Keys\n", "\nCtrl+N\nFile > New\n",
                           "\nCtrl+D, F5\nEdit > Refresh\n", "\nCtrl+F\nFraction\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_NE(text.find("Ctrl+F puts a fraction at the caret"), std::string::npos) << "the tips are missing";
  // Its links go to the desktop; one that nothing opens is told.
  notes().clear();
  auto* refusing = static_cast<recording_shell*>(&set_shell(std::make_unique<recording_shell>()));
  refusing->opens = false;
  wxHtmlLinkEvent click(window->page()->GetId(), wxHtmlLinkInfo(web_page_address(cmd::report_bug_page)));
  click.SetEventObject(window->page());
  window->page()->ProcessWindowEvent(click);
  reset_shell();
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text,
            "No program on this computer opened the page\nhttps://www.velmorant.example/support/report-a-bug");
  window->Destroy();
  pump();
  close_test_documents();
}

// The Help menu's web pages through the desktop's own xdg-open: one that opens
// the page says nothing; one that fails (no browser) gets the message.
TEST(MenuKeys, AWebPageThatNoProgramOpensIsTold) {
  const fs::path bin = sandbox_dir() / "fake-bin";
  fs::create_directories(bin);
  const fs::path opener = bin / "xdg-open";
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path ? old_path : "";
  setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
  struct row {
    int exit_code;
    std::vector<std::string> said;
  } rows[] = {{3, {"No program on this computer opened the page\nhttps://www.velmorant.example/"}}, {0, {}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.exit_code);
    const fs::path ran = bin / "ran";
    fs::remove(ran);
    {
      std::ofstream script(opener);
      script << "#!/bin/sh\necho \"$1\" > '" << ran.string() << ".tmp'\nmv '" << ran.string() << ".tmp' '"
             << ran.string() << "'\nexit " << r.exit_code << "\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    notes().clear();
    reset_shell();
    send_command(&frame(), cmd::home_page);
    ASSERT_TRUE(pump_until([&] { return fs::exists(ran); }));
    ASSERT_TRUE(pump_until([] { return xdg_shell::openings_in_flight() == 0; }));
    std::vector<std::string> said;
    for (const auto& e : notes().entries()) said.push_back(e.text);
    EXPECT_EQ(said, r.said);
  }
  setenv("PATH", saved.c_str(), 1);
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
