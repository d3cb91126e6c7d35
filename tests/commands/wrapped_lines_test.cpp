// After a template wrapped selected lines, its multi-line slot is selected
// whole. Whatever goes in next must land in a line of that slot, never
// beside its lines, and undo must take it out again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/commands/command_fixture.h"

namespace {

using WrappedLines = CommandTest;

// Links agree, and every child of a multi-line box is a line (a box).
bool tree_is_sound(const ceq* node) {
  const ceq* prev = nullptr;
  for (const ceq* c = node->child; c; prev = c, c = c->next) {
    if (c->parent != node || c->prev != prev) return false;
    if (node->kind == ceq_kind_multibox && c->kind != ceq_kind_box) return false;
    if (!tree_is_sound(c)) return false;
  }
  return true;
}

bool in_tree(const ceq* root, const ceq* node) {
  for (const ceq* n = node; n; n = n->parent) {
    if (n == root) return true;
  }
  return false;
}

struct next_step {
  const char* name;
  std::function<bool(ceqn_editor&)> run;
};

TEST_F(WrappedLines, NextInsertionGoesIntoTheFirstLineOfTheWrappedSlot) {
  const next_step steps[] = {
      {"type", [](ceqn_editor& e) { e.type_character('x'); return true; }},
      {"blank", [](ceqn_editor& e) { e.type_character(' '); return true; }},
      {"enter", [](ceqn_editor& e) { return e.insert_return(); }},
      {"symbol", [](ceqn_editor& e) { return e.insert_symbol(1, 0); }},
      {"fraction", [](ceqn_editor& e) { return e.insert_template(1, 0); }},
      {"space item", [](ceqn_editor& e) { return e.insert_template(15, 4); }},
      {"strut item", [](ceqn_editor& e) { return e.insert_template(16, 0); }},
      {"alignment item", [](ceqn_editor& e) { return e.insert_template(17, 0); }},
      {"macro",
       [](ceqn_editor& e) {
         return e.insert_macro("\\INFORMATION\r{\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C(y)}\r}\r");
       }},
  };
  for (const next_step& step : steps) {
    SCOPED_TRACE(step.name);
    load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
    ASSERT_TRUE(ed->select_all());
    ASSERT_TRUE(ed->insert_template(0, 0));  // parentheses around both lines
    ceq* slot = nth_child(ed->root, 0)->child;
    ASSERT_EQ(slot->kind, ceq_kind_multibox);
    ASSERT_EQ(ed->sel_start_box, slot);
    const std::string wrapped = content();

    ASSERT_TRUE(step.run(*ed));
    ASSERT_TRUE(tree_is_sound(ed->root));
    ASSERT_EQ(ed->cur_box->kind, ceq_kind_box);
    ASSERT_TRUE(in_tree(ed->root, ed->cur_box));
    // The new content starts the slot's first line; both lines keep theirs.
    EXPECT_EQ(slot->kind, ceq_kind_multibox);
    const std::string after = content();
    EXPECT_NE(after.find("ab"), std::string::npos);
    EXPECT_NE(after.find("cd"), std::string::npos);

    ASSERT_TRUE(ed->undo());
    EXPECT_EQ(content(), wrapped);
    ASSERT_TRUE(ed->redo());
    EXPECT_EQ(content(), after);
    ASSERT_TRUE(tree_is_sound(ed->root));
  }
}

TEST_F(WrappedLines, TypedLettersGoInFrontOfTheFirstLine) {
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  ASSERT_TRUE(ed->select_all());
  ASSERT_TRUE(ed->insert_template(0, 0));
  type("xy");
  ceq* slot = nth_child(ed->root, 0)->child;
  ceq* first_line = slot->child;
  ASSERT_EQ(first_line->kind, ceq_kind_box);
  ASSERT_NE(first_line->next, nullptr);
  EXPECT_EQ(first_line->next->next, nullptr);
  EXPECT_EQ(first_line->child->value, 'x');
  EXPECT_EQ(first_line->child->next->value, 'y');
  EXPECT_EQ(first_line->child->next->next->value, 'a');
  EXPECT_EQ(ed->cur_box, first_line);
  EXPECT_EQ(ed->cur_item, first_line->child->next);
}

}  // namespace
