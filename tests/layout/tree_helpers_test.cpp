// Linking, searching and geometry helpers over the node tree.
#include <gtest/gtest.h>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_phantom.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using tree_helpers = layout_test;

// Inserting before the head must also move the parent's child pointer, and a node linked at either
// end takes its parent from its neighbour. count_siblings gives 4 from each of a, b, c and d, so
// it counts the whole chain and not just the nodes that follow.
TEST_F(tree_helpers, LinkingKeepsParentAndNeighbours) {
  ceq* box = make_row("bc");
  ceq* a = celem_char::make_node(celem_char::plain, 'a');
  insert_before(box->child, a);
  EXPECT_EQ(box->child, a);
  EXPECT_EQ(a->parent, box);
  ceq* d = celem_char::make_node(celem_char::plain, 'd');
  insert_after(last_sibling(a), d);
  EXPECT_EQ(d->parent, box);
  for (ceq* n : children(box)) EXPECT_EQ(count_siblings(n), 4);
  EXPECT_EQ(first_sibling(d), a);
  EXPECT_EQ(count_siblings(nullptr), 0);
}

// A character node is refused with null and stays where it is. A box gives up its place in the row
// to the new multibox, which takes the box's level (1 here) and holds the box as its child, so the
// link from the preceding letter has to be redirected too.
TEST_F(tree_helpers, WrapBoxOnlyWrapsBoxes) {
  ceq* box = make_row("a");
  EXPECT_EQ(wrap_box(box->child, 0, 0), nullptr);
  ceq* inner = celem_box::make_node(0, 1);
  append_siblings(box->child, inner);
  ceq* multi = wrap_box(inner, 2, 3);
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->kind, ceq_kind_multibox);
  EXPECT_EQ(multi->level, 1);
  EXPECT_EQ(multi->parent, box);
  EXPECT_EQ(box->child->next, multi);
  EXPECT_EQ(multi->child, inner);
  EXPECT_EQ(inner->parent, multi);
}

// With "Western" on, the first box of a vertical fraction is its numerator,
// which is the fraction's second child.
TEST_F(tree_helpers, FindFirstBoxFollowsWestern) {
  ceq* box = make_row("a");
  ceq* fraction = ceq::create(ceq_kind_template, 6, 0);
  append_siblings(box->child, fraction);
  ceq* denominator = celem_box::make_node(0, 0);
  ceq* numerator = celem_box::make_node(0, 0);
  set_children(fraction, denominator);
  append_siblings(denominator, numerator);
  EXPECT_EQ(find_first_box(fraction->child), numerator);
  EXPECT_EQ(find_last_box(fraction->child), denominator);
  // The setting is read at each call, so clearing it swaps both answers without any change to the
  // tree.
  get_user_settings().Western = 0;
  EXPECT_EQ(find_first_box(fraction->child), denominator);
  EXPECT_EQ(find_last_box(fraction->child), numerator);
}

// Two lists run through the same accents: accent_slot[2] heads the chain of one position, linked
// by next, while info->accents links them by next_accent in the order they were attached. Removal
// takes the latest first and must undo both, down to an empty slot and then null.
TEST_F(tree_helpers, AccentsAttachAndDetachInOrder) {
  ceq* box = make_row("a");
  ceq* a = box->child;
  ceq* first = ceq::create(ceq_kind_accent, 2, 71);
  ceq* second = ceq::create(ceq_kind_accent, 2, 171);
  add_char_accent(a, first, 2);
  add_char_accent(a, second, 2);
  auto* info = static_cast<cinfo_char*>(a->info);
  EXPECT_EQ(info->accent_slot[2], first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(info->accents->next_accent, second);
  EXPECT_EQ(remove_last_accent(a), second);
  EXPECT_EQ(first->next, nullptr);
  EXPECT_EQ(remove_last_accent(a), first);
  EXPECT_EQ(info->accent_slot[2], nullptr);
  EXPECT_EQ(remove_last_accent(a), nullptr);
  // A removed accent belongs to the caller. Each is now a chain of its own, since removing the
  // second cleared first->next, so neither is freed twice.
  delete_accent_chain(first);
  delete_accent_chain(second);
}

TEST_F(tree_helpers, AbsoluteRectangles) {
  ceq* box = make_row("ab");
  doc.relayout(box);
  // The row is moved off the origin so that a missing parent offset would show: child boxes are
  // relative to their parent, while the extent comes back unshifted.
  box->box.offset(100, 200);
  ceq* b = box->child->next;
  myrect r, e;
  doc.get_absolute_rects(b, r, e);
  EXPECT_EQ(r.left, 100 + b->box.left);
  EXPECT_EQ(r.top, 200 + b->box.top);
  EXPECT_TRUE(e.equals_rect(b->extent));
  // 2 pt right, 1 pt up: 20 and -10 units at zoom 1000 %, each rounded as
  // x + 0.5 truncated toward zero, so the upward nudge gives -9.
  b->nudge.set(64, -32);
  myrect rn, en;
  doc.get_absolute_rects_nudged(b, rn, en);
  // The nudge counts 32 to the point: 64 / 32 = 2 pt is 20 units, and 20.5 truncates to 20; -10 +
  // 0.5 = -9.5 truncates to -9.
  EXPECT_EQ(rn.left, r.left + 20);
  EXPECT_EQ(rn.top, r.top - 9);
  myrect span, ink;
  doc.get_range_rects(box->child, b, span, ink);
  // The range runs over the plain boxes: b is still nudged here, yet the right edge is its
  // unshifted one.
  EXPECT_EQ(span.left, 100);
  EXPECT_EQ(span.right, 100 + b->box.right);
  // A node outside the row is never reached from the first one, and the result is then an empty
  // rectangle, not the span left from the call before. The row does not own this node, so the test
  // frees it.
  ceq* stranger = celem_box::make_node(0, 0);
  doc.get_range_rects(box->child, stranger, span, ink);
  EXPECT_TRUE(span.equals_rect(myrect()));
  delete_node_tree(stranger);
}

// The content of a vertical phantom with its own explicit level keeps it.
TEST_F(tree_helpers, PhantomContentWithExplicitLevelKeepsIt) {
  // The content hangs from the phantom's info and not from its child, so set_size_level has to go
  // through the info to reach it. With the level flag set it stays at 2; once the flag is cleared,
  // the same call brings it to the row's 1.
  ceq* box = make_row("a");
  ceq* phantom = ceq::create(ceq_kind_vphantom, 0, 0);
  auto* info = new cinfo_phantom;
  phantom->info = info;
  info->content = celem_box::make_node(0, 2);
  info->content->flags |= ceq_flag_level;
  append_siblings(box->child, phantom);
  doc.set_size_level(box, 1);
  EXPECT_EQ(box->child->level, 1);
  EXPECT_EQ(info->content->level, 2);
  info->content->flags &= ~static_cast<uint32_t>(ceq_flag_level);
  doc.set_size_level(box, 1);
  EXPECT_EQ(info->content->level, 1);
}

}  // namespace
}  // namespace vq::test
