// The Window menu lists the open documents, as MDI windows did: the first nine
// by number with the active one ticked, choosing one brings its tab forward,
// and "More Windows..." offers every one of them, the tabs hidden past the
// tab row's end included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "tests/gui/gui_app.h"

namespace {

using namespace vq::test;

wxMenu* window_menu() {
  wxMenuBar* bar = frame().GetMenuBar();
  return bar->GetMenu(static_cast<size_t>(bar->FindMenu("Window")));
}

// The menu's items after its last fixed one, as the user sees them opened.
std::vector<std::string> listed_after_opening() {
  wxMenu* menu = window_menu();
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
  open.SetEventObject(&frame());
  frame().ProcessWindowEvent(open);
  std::vector<std::string> out;
  bool past = false;
  for (wxMenuItem* item : menu->GetMenuItems()) {
    if (item->GetId() == cmd::wx_id(cmd::math_input_panel)) {
      past = true;
      continue;
    }
    if (!past || item->IsSeparator()) continue;
    out.push_back(item->GetItemLabel().utf8_string() + (item->IsCheckable() && item->IsChecked() ? " *" : ""));
  }
  return out;
}

TEST(WindowMenu, ListsTheDocumentsAndBringsTheChosenOneForward) {
  close_test_documents();
  wxAuiNotebook* tabs = frame().notebook();
  std::vector<std::string> names;
  for (size_t i = 0; i < tabs->GetPageCount(); ++i) names.push_back(tabs->GetPageText(i).utf8_string());
  // Two documents: both listed, the active one ticked.
  ASSERT_NE(new_document_view(), nullptr);
  names.push_back(tabs->GetPageText(tabs->GetPageCount() - 1).utf8_string());
  ASSERT_EQ(tabs->GetPageCount(), 2u);
  EXPECT_EQ(listed_after_opening(), (std::vector<std::string>{"&1 " + names[0], "&2 " + names[1] + " *"}));
  ASSERT_TRUE(send_command(&frame(), cmd::first_document_window));
  EXPECT_EQ(tabs->GetSelection(), 0);
  // Twelve: nine by number, then "More Windows...", which lists all twelve.
  while (tabs->GetPageCount() < 12) ASSERT_NE(new_document_view(), nullptr);
  std::vector<std::string> listed = listed_after_opening();
  ASSERT_EQ(listed.size(), 10u);
  EXPECT_EQ(listed[8], "&9 " + tabs->GetPageText(8).utf8_string());
  EXPECT_EQ(listed[9], "&More Windows...");
  std::vector<std::string> offered;
  frame().CallAfter([&] {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* choice = dynamic_cast<wxSingleChoiceDialog*>(w);
      if (!choice || !choice->IsModal()) continue;
      for (wxWindow* child : choice->GetChildren()) {
        if (auto* list = dynamic_cast<wxListBox*>(child)) {
          for (unsigned i = 0; i < list->GetCount(); ++i) offered.push_back(list->GetString(i).utf8_string());
        }
      }
      choice->SetSelection(10);
      choice->EndModal(wxID_OK);
    }
  });
  ASSERT_TRUE(send_command(&frame(), cmd::more_windows));
  pump();
  ASSERT_EQ(offered.size(), 12u);
  EXPECT_EQ(offered[11], tabs->GetPageText(11).utf8_string());
  EXPECT_EQ(tabs->GetSelection(), 10);
  close_test_documents();
  EXPECT_EQ(listed_after_opening().size(), 1u);  // the document the program started with
}

}  // namespace
