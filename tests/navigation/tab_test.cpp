// Tab and Shift+Tab from slot to slot.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "tests/editor/editor_fixture.h"
#include "tests/navigation/nav_support.h"

namespace {

// Child 0 of the fraction is its lower box ("12"), child 1 its upper box ("3").
constexpr const char* k_fraction = "\\B{\\C(ab)\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}";
// A right-to-left division with quotient: quotient, dividend, bracket.
constexpr const char* k_rdivision = "\\B{\\C(a)\\T(55){\\B{\\C(q)}\\B{\\C(xy)}\\V(35)}\\C(e)}";
constexpr const char* k_lines = "\\M(2,0){\\B{\\C(abc)}\\B{\\C(de)}}";
constexpr const char* k_matrix =
    "\\B{\\C(x)\\T(47,2,2,0,1){\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}";

using E = ceqn_editor;

struct tab_case {
  const char* text;
  bool western;
  const char* start;
  nav_entry key;
  const char* expected;
};

class TabTest : public EditorTest {};

TEST_F(TabTest, TabAndBacktabVisitTheSlots) {
  const tab_case cases[] = {
      // "Western": the upper box first, then the lower one, then out.
      {k_fraction, true, ":0", &E::go_tab, "2.1:0"},
      {k_fraction, true, "2.1:0", &E::go_tab, "2.1:1"},  // no template follows: the box's end
      {k_fraction, true, "2.1:1", &E::go_tab, "2.0:0"},
      {k_fraction, true, "2.0:0", &E::go_tab, "2.0:2"},
      {k_fraction, true, "2.0:2", &E::go_tab, ":3"},
      {k_fraction, true, ":3", &E::go_tab, ":4"},
      {k_fraction, true, ":4", &E::go_tab, ":0"},  // the end of the root wraps to its start
      {k_fraction, true, ":2", &E::go_tab, "2.1:0"},
      // The same for the division with quotient: dividend first, then the quotient, then out.
      {k_rdivision, true, ":1", &E::go_tab, "1.1:0"},
      {k_rdivision, true, "1.1:0", &E::go_tab, "1.1:2"},
      {k_rdivision, true, "1.1:2", &E::go_tab, "1.0:0"},
      {k_rdivision, true, "1.0:1", &E::go_tab, ":2"},
      {k_rdivision, false, ":1", &E::go_tab, "1.0:0"},
      {k_rdivision, false, "1.0:1", &E::go_tab, "1.1:0"},
      // Without it, in child order.
      {k_fraction, false, ":0", &E::go_tab, "2.0:0"},
      {k_fraction, false, "2.0:2", &E::go_tab, "2.1:0"},
      {k_fraction, false, "2.1:1", &E::go_tab, ":3"},
      // Shift+Tab enters the template before the caret at the end of its last slot.
      {k_fraction, true, ":3", &E::go_backtab, "2.0:2"},
      {k_fraction, false, ":3", &E::go_backtab, "2.1:1"},
      {k_fraction, true, "2.0:1", &E::go_backtab, "2.0:0"},
      {k_fraction, true, "2.0:0", &E::go_backtab, ":2"},
      {k_fraction, true, "2.1:0", &E::go_backtab, "2.0:2"},
      {k_fraction, true, ":0", &E::go_backtab, ":4"},
      // Lines of a root multi-line box wrap around.
      {k_lines, false, "0:3", &E::go_tab, "1:0"},
      {k_lines, false, "1:2", &E::go_tab, "0:0"},
      {k_lines, false, "0:0", &E::go_backtab, "1:2"},
      // Matrix cells, row box by row box, then out.
      {k_matrix, false, "1.0.0:1", &E::go_tab, "1.0.1:0"},
      {k_matrix, false, "1.0.1:1", &E::go_tab, "1.1.0:0"},
      {k_matrix, false, "1.1.1:1", &E::go_tab, ":2"},
      {k_matrix, false, "1.1.0:0", &E::go_backtab, "1.0.1:1"},
      {k_matrix, false, "1.0.0:0", &E::go_backtab, ":1"},
  };
  for (const tab_case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + c.start + (c.western ? " western" : ""));
    get_user_settings().Western = c.western ? 1 : 0;
    load(c.text);
    ASSERT_TRUE(place_caret(*ed, c.start));
    EXPECT_TRUE((*ed.*c.key)());
    EXPECT_EQ(caret_of(*ed), c.expected);
  }
}

TEST_F(TabTest, ARunRemembersWhereItStarted) {
  load(k_fraction);
  ASSERT_TRUE(place_caret(*ed, "2.1:1"));
  ceq* upper = ed->cur_box;
  ed->go_tab();
  EXPECT_EQ(ed->last_nav_key, 1);
  EXPECT_EQ(ed->tab_start_template, nth_child(ed->root, 2));
  EXPECT_EQ(ed->tab_start_box, upper);
  ed->go_tab();  // same template: the run goes on
  EXPECT_EQ(ed->tab_start_box, upper);
  ed->go_backtab();  // another key: a new run from the current box
  EXPECT_EQ(ed->last_nav_key, 2);
  EXPECT_NE(ed->tab_start_box, upper);
}

TEST_F(TabTest, TabCollapsesASelectionToItsEnd) {
  load(k_fraction);
  ed->select_whole_equation();
  EXPECT_TRUE(ed->go_tab());
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(caret_of(*ed), ":4");
  ed->select_whole_equation();
  EXPECT_TRUE(ed->go_backtab());
  EXPECT_EQ(caret_of(*ed), ":0");
}

TEST_F(TabTest, SearchesWithoutABoxFail) {
  load(k_fraction);
  ceq* box = nullptr;
  ceq* item = nullptr;
  EXPECT_FALSE(ed->find_next_slot(nullptr, ed->root, nullptr, box, item));
  EXPECT_FALSE(ed->find_previous_slot(ed->root, nullptr, nullptr, box, item));
  EXPECT_EQ(box, nullptr);
  ed->set_caret(nullptr, nullptr);
  EXPECT_FALSE(ed->tab());
  EXPECT_FALSE(ed->backtab());
}

}  // namespace
