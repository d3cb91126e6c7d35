// Fences, frames, limits, integral signs, template alignment values and the
// rules between lines.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_largeop.h"
#include "editor/ceqn_editor.h"
#include "editor/template_changes.h"
#include "tests/commands/command_fixture.h"

namespace {

using Structure = CommandTest;

// A code of -1 on both sides dissolves the template, and its slot's line moves up between x and y.
// The caret stood after `a` in the slot; it ends in the root line after `b`, which is child 2 of
// x, a, b, y.
TEST_F(Structure, RemovingTheFencesKeepsTheContentAndUndoBringsThemBack) {
  load("\\B{\\C(x)\\T(0,2,1){\\B{\\C(ab)}\\V(3)\\V(4)}\\C(y)}");
  const std::string before = content();
  ceq* slot = nth_child(ed->root, 1)->child;
  ed->set_caret(slot, slot->child);
  ASSERT_TRUE(ed->change_fence_type(-1, -1));
  EXPECT_EQ(content(), "\\B{\\C(xaby)}");
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->cur_item, nth_child(ed->root, 2));  // before the template's next sibling
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(xaby)}");
}

// The subtype follows the sides that have a fence: 1 for the single fence loaded, 0 for both, 2
// for the right one alone. The slot comes first among the children and the fence glyphs after it,
// so there are three children with both fences and two with one. `t` is read again after an undo
// and a redo, so these must keep the same template node.
TEST_F(Structure, FenceSidesChangeAndComeBack) {
  load("\\B{\\T(1,2,1){\\B{\\C(a)}\\V(3)}}");
  ceq* t = ed->root->child;
  const std::string before = content();
  ed->set_caret(t->child, t->child->child);
  ASSERT_TRUE(ed->change_fence_type(5, 6));  // [ ]
  EXPECT_EQ(t->subtype, 0);
  ASSERT_EQ(count_siblings(t->child), 3);
  EXPECT_EQ(nth_child(t, 1)->subtype, 5);
  EXPECT_EQ(nth_child(t, 2)->subtype, 6);
  const std::string both = content();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), both);
  ASSERT_TRUE(ed->change_fence_type(-1, 8));  // right brace only
  EXPECT_EQ(t->subtype, 2);
  EXPECT_EQ(count_siblings(t->child), 2);
  EXPECT_EQ(nth_child(t, 1)->subtype, 8);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), both);
  // A code outside the fence table beeps and changes nothing.
  EXPECT_FALSE(ed->change_fence_type(3, 99));
  // The count covers the whole test, so none of the accepted changes may have beeped either.
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
  EXPECT_EQ(content(), both);
}

// Links agree below the node.
bool links_hold(const ceq* node) {
  // `prev` trails one node behind, so each back link is held against the true predecessor, and the
  // first child must have none.
  const ceq* prev = nullptr;
  for (const ceq* c = node->child; c; prev = c, c = c->next) {
    if (c->parent != node || c->prev != prev || !links_hold(c)) return false;
  }
  return true;
}

// Here the selection and the caret name the root line as their box, but the item is a glyph inside
// the template. A command has to move the caret to the template itself; otherwise the next typed
// character would be linked in beside the glyph while claiming the root as its parent.
TEST_F(Structure, InAnObjectSelectionTheCaretEndsAfterTheTemplate) {
  struct object_case {
    const char* name;
    const char* content;
    int glyph;  // child index of the selected glyph in the template
    bool (*run)(ceqn_editor&, ceq* glyph);
  };
  const object_case cases[] = {
      {"fence type", "\\B{\\C(x)\\T(0,2,1){\\B{\\C(ab)}\\V(3)\\V(4)}\\C(y)}", 1,
       [](ceqn_editor& e, ceq*) { return e.change_fence_type(5, 6); }},
      {"fence height", "\\B{\\C(x)\\T(0,2,1){\\B{\\C(ab)}\\V(3)\\V(4)}\\C(y)}", 2,
       [](ceqn_editor& e, ceq* g) { return e.apply_fence_height(g, 2); }},
      {"frame type", "\\B{\\C(x)\\T(57,2){\\B{\\C(a)}\\V(38,7)}\\C(y)}", 1,
       [](ceqn_editor& e, ceq*) { return e.change_frame_type(5); }},
      {"integral sign", "\\B{\\C(x)\\T(30,0){\\B{\\C(a)}\\I(1,2)}\\C(y)}", 1,
       [](ceqn_editor& e, ceq*) { return e.toggle_variable_integral(); }},
  };
  for (const object_case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.content);
    const std::string before = content();
    ceq* t = nth_child(ed->root, 1);
    ceq* glyph = nth_child(t, c.glyph);
    // What an Alt+click on the glyph selects.
    ed->select_range(ed->root, glyph, ed->root, glyph);
    ed->set_caret(ed->root, glyph);
    ASSERT_TRUE(ed->is_object_selection());
    ASSERT_TRUE(c.run(*ed, glyph));
    const std::string changed = content();
    EXPECT_EQ(ed->block_sel, 0);
    EXPECT_EQ(ed->cur_box, ed->root);
    EXPECT_EQ(ed->cur_item, t);
    // The next character stands after the template, not inside it.
    ed->type_character('z');
    ASSERT_TRUE(links_hold(ed->root));
    // The root holds x, the template, z, y, so the typed character must be child 2.
    ceq* z = nth_child(ed->root, 2);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->value, 'z');
    // The first undo takes back only the typed z, the second the command itself.
    ASSERT_TRUE(ed->undo());
    EXPECT_EQ(content(), changed);
    ASSERT_TRUE(ed->undo());
    EXPECT_EQ(content(), before);
    ASSERT_TRUE(ed->redo());
    EXPECT_EQ(content(), changed);
    // After the redo the caret must again stand behind the template, so w takes the place that z
    // had.
    ed->type_character('w');
    ASSERT_TRUE(links_hold(ed->root));
    EXPECT_EQ(nth_child(ed->root, 2)->value, 'w');
  }
}

// Subtypes 24 and 27 are the two limit positions of the same template. Each toggle is a step of
// its own, so one undo goes back to 27 and not to the start.
TEST_F(Structure, LimitPositionTogglesBack) {
  load("\\B{\\T(24){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}}");
  ceq* t = ed->root->child;
  ed->set_caret(t->child, t->child->child);
  ASSERT_TRUE(ed->toggle_limit_position());
  EXPECT_EQ(t->subtype, 27);
  ASSERT_TRUE(ed->toggle_limit_position());
  EXPECT_EQ(t->subtype, 24);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(t->subtype, 27);
}

TEST_F(Structure, IntegralSignTogglesBetweenFixedAndStretchy) {
  load("\\B{\\T(30,0){\\B{\\C(x)}\\I(1,2)}}");
  ceq* t = ed->root->child;
  ceq* fixed = last_sibling(t->child);
  ASSERT_EQ(fixed->kind, ceq_kind_integral);
  const std::string before = content();
  ed->set_caret(t->child, t->child->child);
  ASSERT_TRUE(ed->toggle_variable_integral());
  // Each toggle puts another node in the last place, so the sign has to be looked up again every
  // time.
  ceq* sign = last_sibling(t->child);
  EXPECT_EQ(sign->kind, ceq_kind_variable);
  EXPECT_EQ(sign->subtype, 2);
  EXPECT_EQ(sign->value, 2);  // the count of signs goes along
  ASSERT_TRUE(ed->toggle_variable_integral());
  sign = last_sibling(t->child);
  EXPECT_EQ(sign->kind, ceq_kind_integral);
  EXPECT_EQ(sign->subtype, 1);
  EXPECT_EQ(node_info_as<cinfo_largeop>(sign)->limits, 2);
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->undo());
  ASSERT_TRUE(ed->undo());
  // Compares pointers, not just text: undo must bring back the very node that was loaded, so that
  // node has to stay alive while its step can still be undone.
  EXPECT_EQ(last_sibling(t->child), fixed);
  EXPECT_EQ(content(), before);
}

// `info` is fetched once and read after the change, the undo and the redo, so the mode must be
// changed in place rather than by replacing the node's info.
TEST_F(Structure, TemplateAlignmentValuesSetAndUndo) {
  load("\\B{\\T(0,2,1){\\B{\\C(a)}\\V(3)\\V(4)}}");
  ceq* t = ed->root->child;
  auto* info = node_info_as<cinfo_align>(t);
  ed->set_caret(t->child, t->child->child);
  const int32_t old = info->mode;
  ASSERT_TRUE(ed->apply_fence_align(old + 1));
  EXPECT_EQ(info->mode, old + 1);
  ASSERT_NE(dynamic_cast<caction_fence_align*>(ed->actions().top()), nullptr);
  EXPECT_EQ(ed->actions().top()->kind, 47);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(info->mode, old);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(info->mode, old + 1);
  // No root template here; and a block selection refuses.
  EXPECT_FALSE(ed->apply_root_align(1));
  ed->select_range(t->child, nullptr, t->child, nullptr);
  EXPECT_FALSE(ed->apply_fence_align(0));
}

TEST_F(Structure, FrameTypeOfTheBoxTemplate) {
  load("\\B{\\T(57,2){\\B{\\C(a)}\\V(38,7)}}");
  ceq* t = ed->root->child;
  // The frame glyph is the second child, after the content slot, and carries the style; the
  // pointer must stay good through the change and its undo.
  auto* style = node_info_as<cinfo_boxstyle>(nth_child(t, 1));
  ASSERT_NE(style, nullptr);
  const int32_t old = style->style;
  ed->set_caret(t->child, t->child->child);
  ASSERT_TRUE(ed->change_frame_type(5));
  EXPECT_EQ(style->style, 5);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(style->style, old);
}

// The two rule flags exclude each other: adding 8 clears 4, and its undo must bring 4 back. The
// repeated 4 must leave no undo step behind, or the second undo would be spent on it and the flag
// would still be set at the end.
TEST_F(Structure, RuleBetweenLines) {
  load("\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}");
  ceq* line = ed->root->child;
  ASSERT_TRUE(ed->add_box_line(line, 4));
  EXPECT_NE(line->flags & ceq_flag_frame_4, 0u);
  EXPECT_FALSE(ed->add_box_line(line, 4));  // unchanged
  ASSERT_TRUE(ed->add_box_line(line, 8));
  EXPECT_EQ(line->flags & (ceq_flag_frame_4 | ceq_flag_frame_8), uint32_t{ceq_flag_frame_8});
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(line->flags & (ceq_flag_frame_4 | ceq_flag_frame_8), uint32_t{ceq_flag_frame_4});
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(line->flags & (ceq_flag_frame_4 | ceq_flag_frame_8), 0u);
}

}  // namespace
