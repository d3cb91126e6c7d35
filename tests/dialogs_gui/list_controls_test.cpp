// The own list controls: a flat combo box completes what is typed into it, with
// the completed tail selected; the icon list keeps its entries sorted.
#include <wx/dialog.h>

#include "tests/dialogs_gui/dialog_driver.h"
#include "ui/bars/HFlatComboBox.h"
#include "ui/controls/CIconListBox.h"

namespace vq::test {
namespace {

// Text typed into the box, the caret after it, and what the box does about it.
void type(HFlatComboBox& box, const char* text) {
  box.ChangeValue(text);
  box.SetInsertionPointEnd();
  wxCommandEvent e(wxEVT_TEXT, box.GetId());
  e.SetEventObject(&box);
  e.SetString(text);
  box.ProcessWindowEvent(e);
  wxTheApp->ProcessPendingEvents();
}

TEST_F(DialogTest, FlatComboBoxCompletesTheTypedEntry) {
  wxDialog parent(nullptr, wxID_ANY, "boxes");
  HFlatComboBox box(&parent, wxID_ANY, wxSize(80, -1), 0);
  for (const char* entry : {"6", "8", "10", "12", "Function"}) box.Append(entry);
  type(box, "fu");
  EXPECT_EQ(box.GetValue(), "Function");
  long from = 0, to = 0;
  box.GetSelection(&from, &to);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 8);
  type(box, "1");
  EXPECT_EQ(box.GetValue(), "10");
  type(box, "7");  // no entry begins with it: as typed
  EXPECT_EQ(box.GetValue(), "7");
  box.set_auto_complete(false);
  type(box, "fu");
  EXPECT_EQ(box.GetValue(), "fu");
  // Away from the mouse and the focus the box is flat.
  box.hover_step_now();
  EXPECT_EQ(box.look(), combo_look::flat);
}

TEST_F(DialogTest, IconListKeepsItsEntriesSorted) {
  wxDialog parent(nullptr, wxID_ANY, "list");
  CIconListBox list(&parent, wxID_ANY, wxSize(200, 100));
  for (const char* name : {"Paper", "appendix", "Book"}) list.AddTextItem(name);
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetString(0), "appendix");
  EXPECT_EQ(list.GetString(1), "Book");
  EXPECT_EQ(list.GetString(2), "Paper");
  list.SetSelection(1);
  EXPECT_EQ(list.InsertTextItem(0, "Zeta"), 0);  // where it is asked, the selection kept
  EXPECT_EQ(list.GetSelection(), 2);
  EXPECT_EQ(list.FindString("book"), 2);
  EXPECT_EQ(list.FindString("book", true), wxNOT_FOUND);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_EQ(list.GetItemCount(), 0u);
}

}  // namespace
}  // namespace vq::test
