// The colour bar on the running editor: the lists, copying across with the
// arrows, a colour in use that cannot be deleted, Apply and the backgrounds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "core/model/ceq.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "tests/gui/paint_rounds.h"
#include "ui/colors/CColorList.h"
#include "ui/colors/CColorListDialogBar.h"
#include "ui/colors/user_colors.h"

namespace {

using namespace vq::test;

// Clicks the row of the list that shows the entry with the id.
void click_id(CColorList* list, std::int32_t id) {
  list->SelectById(id);
  std::int32_t row = list->selection() - list->top();
  if (row >= list->visible_rows()) list->ScrollBy(-(row - list->visible_rows() + 1));
  if (row < 0) list->ScrollBy(-row);
  row = list->selection() - list->top();
  list->click_at(wxPoint(10, 2 + 15 * row + 5), false);
}

// Painting shows the state: it never changes the bar's own buttons or its lists' scroll
// bars in a way that asks for the next paint, so a bar left alone stops painting.
TEST(ColorBar, ABarLeftAloneStopsPainting) {
  CColorListDialogBar* bar = frame().color_bar();
  ASSERT_NE(bar, nullptr);
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  const bool was_shown = item_state(cmd::color_window).second;
  if (!was_shown) ASSERT_TRUE(send_command(&frame(), cmd::color_window));
  // With the document's colours and with none: the lists' scroll bars differ.
  frame().SetDocumentColors(view->document());
  EXPECT_EQ(paints_when_left_alone(bar), 0);
  frame().SetDocumentColors(nullptr);
  EXPECT_EQ(paints_when_left_alone(bar), 0);
  if (!was_shown) send_command(&frame(), cmd::color_window);
  close_test_documents();
}

// A list that counts how often its scroll bar is set.
class scroll_bar_counting_list : public CColorList {
 public:
  using CColorList::CColorList;
  void SetScrollbar(int orientation, int position, int thumb, int range, bool refresh = true) override {
    ++sets;
    CColorList::SetScrollbar(orientation, position, thumb, range, refresh);
  }
  int sets = 0;
};

// Setting a scroll bar makes the toolkit lay its window out and paint it again: a
// list sets its own as it paints, but only when what it shows has changed.
TEST(ColorBar, AListSetsItsScrollBarOnlyWhenWhatItShowsChanges) {
  CColorListDialogBar* bar = frame().color_bar();
  const bool was_shown = item_state(cmd::color_window).second;
  if (!was_shown) ASSERT_TRUE(send_command(&frame(), cmd::color_window));
  auto* list = new scroll_bar_counting_list(bar, wxID_ANY);
  auto paints = std::make_unique<paint_counter>(list);
  const auto paint = [&paints, list] {
    const int before = paints->count;
    list->Refresh();
    return pump_until([&] { return paints->count > before; });
  };
  ASSERT_TRUE(paint());
  EXPECT_EQ(list->sets, 1);  // no table: no scroll bar
  ASSERT_TRUE(paint());
  EXPECT_EQ(list->sets, 1);
  ceqn_color_table table;
  list->SetPrimaryTable(&table);
  for (int i = 0; i <= list->visible_rows(); ++i) {
    color_unit_t c = make_color(0, ("Shade " + std::to_string(i)).c_str());
    c.model = color_unit_t::model_rgb;
    c.component[0] = static_cast<std::uint16_t>(1000 * i);
    std::int32_t id = 0;
    ASSERT_TRUE(list->AddUnique(c, id));
  }
  ASSERT_GT(list->entry_count(), list->visible_rows());
  ASSERT_TRUE(paint());
  const int sets = list->sets;
  ASSERT_TRUE(paint());
  EXPECT_EQ(list->sets, sets);
  list->ScrollBy(-1);
  ASSERT_TRUE(paint());
  EXPECT_EQ(list->top(), 1);
  EXPECT_EQ(list->sets, sets + 1);
  paints.reset();
  list->Destroy();
  if (!was_shown) send_command(&frame(), cmd::color_window);
}

TEST(ColorBar, CopyApplyAndDelete) {
  CColorListDialogBar* bar = frame().color_bar();
  ASSERT_NE(bar, nullptr);
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  ceqn_editor& ed = *view->editor();
  frame().SetDocumentColors(view->document());
  ASSERT_EQ(bar->document_list()->GetPrimaryTable(), &ed.colors);

  // A colour of the user's only: the right arrow copies it into the document.
  color_unit_t sea = make_color(0, "Sea");
  sea.model = color_unit_t::model_rgb;
  sea.component[2] = 60000;
  std::int32_t sea_id = 0;
  ASSERT_TRUE(bar->application_list()->AddUnique(sea, sea_id));
  click_id(bar->application_list(), sea_id);
  EXPECT_TRUE(bar->right_arrow_active());
  EXPECT_FALSE(bar->left_arrow_active());
  bar->copy_right();
  std::int32_t doc_id = -1;
  ASSERT_TRUE(bar->document_list()->FindMatch(sea, doc_id, 0xF0F));
  EXPECT_FALSE(bar->right_arrow_active());

  // Apply the document's colour to typed text; the colour is then in use.
  type_text("ab");
  press('a', wxMOD_CONTROL);
  click_id(bar->document_list(), doc_id);
  bar->OnApply();
  EXPECT_TRUE(color_used_by(ed, doc_id));
  notes().clear();
  click_id(bar->document_list(), doc_id);
  bar->OnDelete();
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text, k_color_in_use);
  color_unit_t still{};
  EXPECT_TRUE(bar->document_list()->FindById(doc_id, still));

  // The backgrounds refuse the default text colour.
  notes().clear();
  bar->application_list()->ClearSelection();
  bar->document_list()->ClearSelection();
  bar->OnFullBackground();
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text, k_color_not_background);
  EXPECT_EQ(ed.background_color, 0);
  click_id(bar->document_list(), doc_id);
  bar->OnFullBackground();
  EXPECT_EQ(ed.background_color, doc_id);
  bar->OnFullBackground();  // a second press removes it
  EXPECT_EQ(ed.background_color, 0);

  // An application colour unused by the document can go.
  click_id(bar->application_list(), sea_id);
  bar->OnDelete();
  EXPECT_FALSE(bar->application_list()->FindById(sea_id, still));
  close_test_documents();
  frame().SetDocumentColors(nullptr);
}

TEST(ColorBar, ListClicksAndScrolling) {
  CColorListDialogBar* bar = frame().color_bar();
  CColorList* list = bar->application_list();
  ASSERT_GT(list->visible_rows(), 0);
  const std::int32_t count = list->entry_count();
  // Below the last entry: no selection.
  if (count < list->visible_rows()) {
    list->click_at(wxPoint(10, 2 + 15 * count + 5), false);
    EXPECT_EQ(list->selection(), -1);
  }
  list->click_at(wxPoint(10, 7), false);
  EXPECT_EQ(list->selection(), list->top());
}

TEST(ColorBar, ApplicationColorsAreStoredAsSoonAsTheyChange) {
  CColorListDialogBar* bar = frame().color_bar();
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  frame().SetDocumentColors(view->document());
  const auto stored_has = [](const char* name) {
    ceqn_color_table stored;
    load_user_colors(get_color_folder(), stored);
    return stored.has_name(name);
  };
  // A colour of the document's only: the left arrow copies it to the user's colours.
  color_unit_t moss = make_color(0, "Moss");
  moss.model = color_unit_t::model_rgb;
  moss.component[1] = 40000;
  std::int32_t doc_id = 0;
  ASSERT_TRUE(bar->document_list()->AddUnique(moss, doc_id));
  click_id(bar->document_list(), doc_id);
  ASSERT_TRUE(bar->left_arrow_active());
  ASSERT_FALSE(stored_has("Moss"));
  bar->copy_left();
  EXPECT_TRUE(stored_has("Moss"));  // no close needed: a crash keeps it
  // Deleted from the user's colours: gone from the file at once.
  std::int32_t app_id = 0;
  ASSERT_TRUE(bar->application_list()->FindMatch(moss, app_id, 0xF));
  click_id(bar->application_list(), app_id);
  bar->OnDelete();
  EXPECT_FALSE(stored_has("Moss"));
  close_test_documents();
  frame().SetDocumentColors(nullptr);
}

}  // namespace
