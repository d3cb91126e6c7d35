// Long runs of navigation keys, plain and with Shift, never leave the caret
// or the selection outside the tree.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/editor/editor_fixture.h"
#include "tests/navigation/nav_support.h"

namespace {

// Climbs the parent links, so the root counts as inside its own tree and a null node does not.
bool in_tree(const ceq* root, const ceq* node) {
  for (const ceq* n = node; n; n = n->parent) {
    if (n == root) return true;
  }
  return false;
}

// The position is a box of the tree and the item, when set, one of its children.
::testing::AssertionResult valid_position(const ceq* root, const ceq* box, const ceq* item) {
  // The null test must come first, since the kind is read through the pointer.
  if (!box || box->kind != ceq_kind_box || !in_tree(root, box)) {
    return ::testing::AssertionFailure() << "box outside the tree";
  }
  // A null item is valid. As the box is already known to be in the tree, a matching parent puts
  // the item there too.
  if (item && item->parent != box) return ::testing::AssertionFailure() << "item not in its box";
  return ::testing::AssertionSuccess();
}

class CaretInvariantTest : public EditorTest {};

TEST_F(CaretInvariantTest, RandomKeysKeepTheCaretInTheTree) {
  using E = ceqn_editor;
  const nav_entry keys[] = {&E::go_left, &E::go_right, &E::go_up,  &E::go_down,   &E::go_home,
                            &E::go_end,  &E::go_top,   &E::go_bottom, &E::go_tab, &E::go_backtab};
  const char* texts[] = {
      "\\B{\\C(ab)\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}",
      "\\M(2,0){\\B{\\C(abc)}\\B{}\\B{\\C(de)}}",
      "\\B{\\C(x)\\T(47,2,2,0,1){\\R(0,0){\\B{\\C(a)}\\B{}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}",
      "\\B{\\T(6){\\M(0,0){\\B{\\C(1)}\\B{}}\\B{\\T(6){\\B{}\\B{}\\V(23)}}\\V(23)}}",
      "\\B{}",
  };
  // The fixed seed makes a failure repeatable. One generator serves all the texts, so adding or
  // reordering texts changes the keys that later ones receive.
  std::mt19937 random(20261212);
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    load(text);
    // The tree is not reloaded between steps, so each key starts from the caret and selection the
    // previous one left.
    for (int step = 0; step < 400; ++step) {
      const nav_entry key = keys[random() % std::size(keys)];
      // About one key in three is pressed with Shift, which mixes selecting with plain moves.
      if (random() % 3 == 0) {
        shift_press(*ed, key);
      } else {
        (*ed.*key)();
      }
      ASSERT_TRUE(valid_position(ed->root, ed->cur_box, ed->cur_item)) << "step " << step;
      // The selection ends are checked only while a selection exists.
      if (ed->block_sel) {
        ASSERT_TRUE(valid_position(ed->root, ed->sel_start_box, ed->sel_start_item)) << "step " << step;
        ASSERT_TRUE(valid_position(ed->root, ed->sel_end_box, ed->sel_end_item)) << "step " << step;
      }
    }
  }
}

TEST_F(CaretInvariantTest, ClicksAndDragsAnywhereKeepTheCaretInTheTree) {
  load("\\M(2,0){\\B{\\C(a)\\T(6){\\B{\\C(12)}\\B{}\\V(23)}}\\B{\\C(de)}}");
  // The grid starts at -20 to include points with negative coordinates.
  for (int32_t y = -20; y < 200; y += 7) {
    for (int32_t x = -20; x < 200; x += 9) {
      // A click may be refused; the caret is then checked only after the drag.
      if (ed->click({x, y})) ASSERT_TRUE(valid_position(ed->root, ed->cur_box, ed->cur_item));
      // Drags to the mirrored point, so a press at (-20, -20) ends at (220, 220).
      ed->drag_to({200 - x, 200 - y});
      ASSERT_TRUE(valid_position(ed->root, ed->cur_box, ed->cur_item)) << x << "," << y;
      if (ed->block_sel) {
        ASSERT_TRUE(valid_position(ed->root, ed->sel_start_box, ed->sel_start_item));
        ASSERT_TRUE(valid_position(ed->root, ed->sel_end_box, ed->sel_end_item));
      }
    }
  }
}

}  // namespace
