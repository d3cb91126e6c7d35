/*
 * Drives menu commands by id through a command table and compares the calls they make on a
 * recording editor and a recording document host. A test first shapes a small node tree under the
 * editor's root and sets the caret fields, then asks for a command's state or runs it. The
 * recorder writes down an operation without changing the tree, so a value such as a fence's mode
 * stays as the test set it until the test writes another. Host fields such as choice hold the
 * dialog's answer in advance.
 */
#include "app/template_commands.h"

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_align.h"
#include "tests/app/recording_document_host.h"
#include "tests/app/recording_editor.h"
#include "tests/support/fake_services.h"

namespace {

using strings = std::vector<std::string>;

class TemplateCommands : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so the table starts empty and is filled once here.
  void SetUp() override {
    vq::test::install_fake_services();
    commands.add_to(table);
  }
  void TearDown() override { vq::test::reset_fake_services(); }
  ceqn_editor& ed() { return *editor.editor(); }
  // Dereferences the lookup at once, so the id must be one that add_to has put in the table.
  command_state state(std::int32_t id) { return *table.update(id); }
  // Both logs are emptied first, which lets a test compare against the exact list of one command's
  // calls. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
  void run(std::int32_t id) {
    editor.calls.clear();
    host.calls.clear();
    ASSERT_TRUE(table.run(id)) << id;
  }
  // The child pointer is nulled because the nodes behind it are gone. cur_box and cur_item may
  // still point at deleted nodes afterwards, so both callers set them again before a command runs.
  void clear_root() {
    delete_node_tree(ed().root->child);
    ed().root->child = nullptr;
  }
  // A template of that subtype in the root box, with the caret right after it.
  cinfo_align& place_template(std::int32_t subtype) {
    // The returned reference belongs to the new node. Do not use it after the next place_template
    // or two_lines call, since both delete the tree it hangs in.
    clear_root();
    ceq* t = ceq::create(ceq_kind_template, subtype, 0);
    auto* info = new cinfo_align;
    t->info = info;
    t->parent = ed().root;
    ed().root->child = t;
    ed().cur_box = ed().root;
    ed().cur_item = t;
    return *info;
  }
  // A multi-line box of two lines as the root's content, the caret in `line`.
  ceq* two_lines(int line) {
    // Returns the first line whichever line the caret is in, because the rule between the two
    // lines is kept in that line's flags.
    clear_root();
    ceq* multibox = ceq::create(ceq_kind_multibox, 0, 0);
    ceq* a = ceq::create(ceq_kind_box, 0, 0);
    ceq* b = ceq::create(ceq_kind_box, 0, 0);
    multibox->parent = ed().root;
    ed().root->child = multibox;
    multibox->child = a;
    a->parent = b->parent = multibox;
    a->next = b;
    b->prev = a;
    ed().cur_box = line == 0 ? a : b;
    // No current item means that the caret stands before the first item of the line.
    ed().cur_item = nullptr;
    return a;
  }

  // The order of these members matters: commands is built from editor and host, so they must be
  // constructed before it and destroyed after it.
  vq::test::recording_editor editor;
  vq::test::recording_document_host host;
  template_commands commands{editor, host};
  command_table table;
};

TEST_F(TemplateCommands, FenceAlignmentAndHeight) {
  EXPECT_FALSE(state(cmd::fence_alignment_rotate).enabled);  // no fence around the caret
  cinfo_align& fence = place_template(0);
  // Rotation steps to the next mode and wraps after 5: mode 5 asks for 0, mode 2 asks for 3.
  fence.mode = 5;
  run(cmd::fence_alignment_rotate);
  EXPECT_EQ(editor.calls, (strings{"apply_fence_align(0)"}));
  fence.mode = 2;
  run(cmd::fence_alignment_rotate);
  EXPECT_EQ(editor.calls, (strings{"apply_fence_align(3)"}));
  // The dialog opens on the fence's present mode. That is still 2, because the rotation to 3 was
  // only recorded, and the chosen 4 is what gets applied.
  host.choice = 4;
  run(cmd::fence_alignment);
  EXPECT_EQ(host.shown_value, 2);
  EXPECT_EQ(editor.calls, (strings{"apply_fence_align(4)"}));
  EXPECT_EQ(host.calls, (strings{"hide caret", "refresh"}));
  host.choice.reset();  // Cancel
  run(cmd::fence_alignment);
  EXPECT_TRUE(editor.calls.empty());

  // The height runs from -10 to 10. At either end only the command that would leave the range is
  // disabled.
  fence.align_value = 10;
  EXPECT_FALSE(state(cmd::increase_fence_height).enabled);
  EXPECT_TRUE(state(cmd::decrease_fence_height).enabled);
  fence.align_value = -10;
  EXPECT_FALSE(state(cmd::decrease_fence_height).enabled);
  // The menu text carries the current height with its sign, zero without one, and at zero there is
  // nothing to reset.
  fence.align_value = 3;
  EXPECT_EQ(*state(cmd::reset_fence_height).text, "Reset Fence Height [+3]");
  EXPECT_TRUE(state(cmd::reset_fence_height).enabled);
  run(cmd::increase_fence_height);
  EXPECT_EQ(editor.calls, (strings{"apply_fence_height(4)"}));
  run(cmd::reset_fence_height);
  EXPECT_EQ(editor.calls, (strings{"apply_fence_height(0)"}));
  fence.align_value = -2;
  EXPECT_EQ(*state(cmd::reset_fence_height).text, "Reset Fence Height [-2]");
  fence.align_value = 0;
  EXPECT_EQ(*state(cmd::reset_fence_height).text, "Reset Fence Height [0]");
  EXPECT_FALSE(state(cmd::reset_fence_height).enabled);

  // The dialogs' own operations.
  commands.ApplyFenceHeight(11);  // out of range: ignored
  // The lower bound itself is accepted. This call does not go through run(), so the log still
  // holds earlier entries and the test looks at the last one.
  commands.ApplyFenceHeight(-10);
  EXPECT_EQ(editor.calls.back(), "apply_fence_height(-10)");
  // The host's pair is the answer of the fence type dialog; both codes reach the editor in the
  // same order.
  host.fence_codes = std::pair{3, 7};
  run(cmd::change_fence_type);
  EXPECT_EQ(editor.calls, (strings{"change_fence_type(3,7)"}));
}

TEST_F(TemplateCommands, RotationsOfTemplatesOperatorsAndScripts) {
  cinfo_align& fraction = place_template(6);
  // Three alignments in a cycle. Each pair is the value put into the node and the value the
  // command must ask for, so 2 leads back to 0.
  const std::pair<int, int> template_rotations[] = {{0, 1}, {1, 2}, {2, 0}};
  for (const auto& [from, to] : template_rotations) {
    fraction.align = from;
    run(cmd::template_alignment_rotate);
    EXPECT_EQ(editor.calls, (strings{"apply_root_align(" + std::to_string(to) + ")"}));
  }
  cinfo_align& op = place_template(35);
  // A large operator has two alignments here, so rotating is a toggle: 1 gives 0 and 0 gives 1.
  op.align = 1;
  run(cmd::largeop_alignment_rotate);
  EXPECT_EQ(editor.calls, (strings{"apply_largeop_align(0)"}));
  op.align = 0;
  run(cmd::largeop_alignment_rotate);
  EXPECT_EQ(editor.calls, (strings{"apply_largeop_align(1)"}));
  // Cancelling the dialog still applies the unchanged value (one undo step).
  host.choice.reset();
  run(cmd::largeop_alignment);
  EXPECT_EQ(editor.calls, (strings{"apply_largeop_align(0)"}));
  cinfo_align& script = place_template(17);
  // Six modes, 0 to 5, in a cycle. A mode outside them counts as 0, so 9 gives 1 just as 0 does.
  // The offset 40 must come through unchanged as the second argument.
  const std::pair<int, int> script_rotations[] = {{1, 2}, {4, 5}, {5, 0}, {0, 1}, {9, 1}};
  for (const auto& [from, to] : script_rotations) {
    script.mode = from;
    script.align_value = 40;
    run(cmd::script_alignment_rotate);
    EXPECT_EQ(editor.calls, (strings{"apply_scriptbox_align(" + std::to_string(to) + ",40)"}));
  }
  // Size level 2 makes the dialog open on class 1. Unlike the large operator dialog, a cancelled
  // script dialog applies nothing, so no undo step arises.
  ed().cur_size_level = 2;
  run(cmd::script_alignment);  // cancelled: refresh only
  EXPECT_EQ(host.shown_class, 1);
  EXPECT_TRUE(editor.calls.empty());
  EXPECT_EQ(host.calls, (strings{"refresh"}));
}

TEST_F(TemplateCommands, BlockSelectionDisablesTemplateItems) {
  place_template(0);
  // The fence template stays in place, so the block selection alone is what turns its items off.
  // The last check clears the flag and finds add_matrix enabled again, as the state is worked out
  // at each query.
  ed().block_sel = 1;
  for (const std::int32_t id : {cmd::fence_alignment, cmd::fence_alignment_rotate, cmd::increase_fence_height,
                                cmd::change_fence_type, cmd::template_alignment, cmd::largeop_alignment,
                                cmd::script_alignment, cmd::change_integral_height, cmd::change_limit_position,
                                cmd::add_matrix, cmd::change_matrix, cmd::add_row_above, cmd::delete_column}) {
    EXPECT_FALSE(state(id).enabled) << id;
  }
  ed().block_sel = 0;
  EXPECT_TRUE(state(cmd::add_matrix).enabled);
}

TEST_F(TemplateCommands, IntegralAndLimitTexts) {
  // The texts name what the command would change to, so they say the opposite of the present form.
  // Subtype 31 offers variable height; 33 with a child offers fixed height.
  place_template(31);
  EXPECT_EQ(*state(cmd::change_integral_height).text, "Change to Variable Height Integral");
  EXPECT_EQ(*state(cmd::change_limit_position).text, "Change Limit Position to Under-Over");
  place_template(33);
  ceq* glyph = ceq::create(ceq_kind_variable, 0, 0);
  glyph->parent = ed().root->child;
  ed().root->child->child = glyph;
  EXPECT_EQ(*state(cmd::change_integral_height).text, "Change to Fixed Height Integral");
  EXPECT_EQ(*state(cmd::change_limit_position).text, "Change Limit Position to Sub-Super");
  run(cmd::change_limit_position);
  EXPECT_EQ(editor.calls, (strings{"toggle_limit_position"}));
}

TEST_F(TemplateCommands, RulesBetweenLines) {
  // The node of the first line is kept because "above" for a caret in the second line means the
  // rule stored on the first.
  ceq* upper = two_lines(1);
  EXPECT_TRUE(state(cmd::line_above).enabled);
  EXPECT_FALSE(state(cmd::line_below).enabled);  // no line below the last
  EXPECT_EQ(*state(cmd::line_above).text, "Add Line Above");
  // The plain command picks the width from the alignment: 2 asks for 4, the value
  // line_below_this_box also uses, while 0 asks for 8.
  ed().cur_align_a = 2;  // right-aligned lines: as wide as this box
  run(cmd::line_above);
  EXPECT_EQ(editor.calls, (strings{"add_box_line(4)"}));
  ed().cur_align_a = 0;
  run(cmd::line_above);
  EXPECT_EQ(editor.calls, (strings{"add_box_line(8)"}));
  // This flag is the wide form of the rule, so the max-box item is checked and the this-box item
  // is not. Removing is asked for with width 0.
  upper->flags |= 0x200000;  // the upper line carries a rule: the command removes it
  EXPECT_EQ(*state(cmd::line_above).text, "Delete Line Above");
  EXPECT_TRUE(state(cmd::line_above_max_box).checked);
  EXPECT_FALSE(state(cmd::line_above_this_box).checked);
  run(cmd::line_above);
  EXPECT_EQ(editor.calls, (strings{"add_box_line(0)"}));
  // Builds new boxes without a rule; the node behind upper is deleted here and must not be used
  // below.
  two_lines(0);
  EXPECT_FALSE(state(cmd::line_above).enabled);
  EXPECT_TRUE(state(cmd::line_below).enabled);
  run(cmd::line_below_this_box);
  EXPECT_EQ(editor.calls, (strings{"add_box_line(4)"}));
}

TEST_F(TemplateCommands, MultiLineAlignment) {
  EXPECT_FALSE(state(cmd::align_left).enabled);  // not in a multi-line box
  two_lines(0);
  EXPECT_TRUE(state(cmd::align_left).enabled);
  EXPECT_FALSE(state(cmd::align_base).enabled);  // not in a matrix row
  // Centering also scrolls to the caret and does a zoom refresh, while aligning at the comma needs
  // only a plain refresh.
  run(cmd::align_center);
  EXPECT_EQ(editor.calls, (strings{"apply_align(1,1,0)", "scroll_to_cursor"}));
  EXPECT_EQ(host.calls, (strings{"hide caret", "zoom refresh"}));
  run(cmd::align_at_comma);
  EXPECT_EQ(editor.calls, (strings{"apply_align(1,6,0)"}));
  EXPECT_EQ(host.calls, (strings{"hide caret", "refresh"}));
  // The check mark needs the alignment value that the command itself applies, 6 for the comma.
  ed().cur_uniform = 0x80;
  ed().cur_align_a = 6;
  EXPECT_TRUE(state(cmd::align_at_comma).checked);
}

}  // namespace
