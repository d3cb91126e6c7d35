// The user-item row on the running editor: Alt+click adds once, a click
// inserts, deleting follows the "Check" setting, the file follows each change.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "tests/gui/paint_rounds.h"
#include "ui/palettes/CToolPalette.h"
#include "ui/palettes/CToolPopup.h"
#include "ui/palettes/CUserItemPalette.h"

namespace {

using namespace vq::test;

// The user item row on the screen, emptied; null when it did not show.
CUserItemPalette* shown_empty_row() {
  CUserItemPalette* row = frame().user_items();
  if (!row) return nullptr;
  frame().aui().GetPane("UserItem").Show();
  frame().aui().Update();
  if (!pump_until([row] { return row->IsShownOnScreen(); })) return nullptr;
  while (row->list().count() > 0) row->list().remove_at(0);
  return row;
}

// The row sets its scroll bar as it paints, only ever to what it shows.
TEST(UserItemRow, ARowLeftAloneStopsPainting) {
  CUserItemPalette* row = shown_empty_row();
  ASSERT_NE(row, nullptr);
  // More items than the row shows: its scroll bar is in use.
  for (std::int32_t cell = 0; cell < 40; ++cell) ASSERT_TRUE(row->list().add(palette_item{1, 1, cell}));
  row->ScrollBy(-1);
  ASSERT_EQ(row->first_visible(), 1);
  EXPECT_EQ(paints_when_left_alone(row), 0);
  while (row->list().count() > 0) row->list().remove_at(0);
  row->ScrollBy(1);
}

TEST(UserItemRow, AddInsertAndDelete) {
  CUserItemPalette* row = shown_empty_row();
  ASSERT_NE(row, nullptr);
  // Alt+click on a pop-up cell, twice: one entry, and the file has it.
  CToolPalette* strip = frame().symbol_palette();
  strip->ClosePopup();
  const wxRect b = strip->ButtonRect(1);
  ASSERT_TRUE(strip->OpenPopupAt(b.x + b.width / 2, b.y + b.height / 2));
  strip->popup()->click_cell(2, true);
  ASSERT_TRUE(strip->OpenPopupAt(b.x + b.width / 2, b.y + b.height / 2));
  strip->popup()->click_cell(2, true);
  strip->ClosePopup();
  ASSERT_EQ(row->list().count(), 1);
  EXPECT_EQ(row->list().items()[0], (palette_item{1, 1, 2}));
  user_item_list on_disk;
  on_disk.load(CUserItemPalette::list_file(), [](const palette_item&) { return true; });
  EXPECT_EQ(on_disk.items(), row->list().items());

  // A click on the cell inserts the item into the active equation.
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  row->Refresh();
  ASSERT_TRUE(pump_until([row] { return !row->cell_rect(0).IsEmpty(); }));
  const wxRect cell = row->cell_rect(0);
  ASSERT_FALSE(cell.IsEmpty());
  const wxPoint at = cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2);
  ASSERT_TRUE(row->click_at(at));
  EXPECT_NE(view->editor()->root->child, nullptr);

  // Deleting: "Check" 2 deletes nothing, 1 asks (Cancel keeps it), 0 deletes at once.
  vq::platform::profile_store& profile = vq::platform::get_profile();
  profile.write_int("VQSetting", "Check", 2);
  EXPECT_FALSE(row->DeleteItemAt(at));
  profile.write_int("VQSetting", "Check", 1);
  notes().script_answers({false});
  EXPECT_FALSE(row->DeleteItemAt(at));
  EXPECT_EQ(row->list().count(), 1);
  profile.write_int("VQSetting", "Check", 0);
  EXPECT_TRUE(row->DeleteItemAt(at));
  EXPECT_EQ(row->list().count(), 0);
  on_disk.load(CUserItemPalette::list_file(), [](const palette_item&) { return true; });
  EXPECT_EQ(on_disk.count(), 0);
  profile.write_int("VQSetting", "Check", 1);
  close_test_documents();
}

}  // namespace
