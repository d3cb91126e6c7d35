// The Window menu lists the open documents, as MDI windows did: the first nine
// by number with the active one ticked, choosing one brings its tab forward,
// and "More Windows..." offers every one of them, the tabs hidden past the
// tab row's end included. The menu opens drawn whole, the list reached without
// scrolling.
#include <gtest/gtest.h>

#include <dlfcn.h>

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

// The toolkit's own measures of a menu: the height of the window it is drawn in, and
// the height its items need. A smaller window scrolls its items.
struct menu_heights {
  int drawn = 0;
  int needed = 0;
};
menu_heights heights_of(wxMenu* menu) {
  using widget_function = void* (*)(void*);
  using height_function = int (*)(void*);
  using preferred_function = void (*)(void*, int*, int*);
  const auto toplevel = reinterpret_cast<widget_function>(dlsym(RTLD_DEFAULT, "gtk_widget_get_toplevel"));
  const auto allocated = reinterpret_cast<height_function>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
  const auto preferred =
      reinterpret_cast<preferred_function>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_height"));
  menu_heights out;
  if (!toplevel || !allocated || !preferred) return out;
  int least = 0;
  preferred(menu->m_menu, &least, &out.needed);
  out.drawn = allocated(toplevel(menu->m_menu));
  return out;
}

// The menu opened as a user opens it (Alt and its letter): its items after its last
// fixed one as they are drawn, once it has been drawn whole, with no scroll arrows.
std::vector<std::string> listed_after_opening() {
  wxMenu* menu = window_menu();
  bool opened = false;
  const auto on_open = [&](wxMenuEvent& e) {
    e.Skip();
    opened = opened || e.GetMenu() == menu;
  };
  frame().Bind(wxEVT_MENU_OPEN, on_open);
  EXPECT_TRUE(focus_view(active_view()));
  press('w', wxMOD_ALT);
  EXPECT_TRUE(pump_until([&] { return opened && heights_of(menu).drawn > 1; }));
  const menu_heights heights = heights_of(menu);
  EXPECT_GT(heights.needed, 1);
  EXPECT_GE(heights.drawn, heights.needed) << "the menu scrolls its items";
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
  press(WXK_ESCAPE);
  pump();
  frame().Unbind(wxEVT_MENU_OPEN, on_open);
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
