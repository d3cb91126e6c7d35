#include "core/model/ceq_tree.h"

#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

void append_child(ceq* parent, ceq* c) {
  c->parent = parent;
  if (!parent->child) {
    parent->child = c;
    return;
  }
  ceq* last = parent->child;
  while (last->next) last = last->next;
  last->next = c;
  c->prev = last;
}

ceq* char_with_accents(int n) {
  ceq* c = ceq::create(ceq_kind_char, 0, 'a');
  auto* info = new cinfo_char();
  c->info = info;
  ceq** link = &info->accents;
  for (int i = 0; i < n; ++i) {
    ceq* a = ceq::create(ceq_kind_accent, 2, 0);
    a->parent = c;
    *link = a;
    link = &a->next_accent;
  }
  info->accent_slot[2] = info->accents;
  return c;
}

// Every test must give back each node it made.
class Tree : public ::testing::Test {
 protected:
  void SetUp() override { live_before_ = ceq::live_count(); }
  void TearDown() override { EXPECT_EQ(ceq::live_count(), live_before_); }
  int64_t live_before_ = 0;
};

TEST_F(Tree, DeletesCharacterWithItsAccents) {
  ceq* box = ceq::create(ceq_kind_box, 0, 0);
  append_child(box, char_with_accents(2));
  append_child(box, char_with_accents(0));
  EXPECT_EQ(ceq::live_count(), live_before_ + 5);
  delete_node_tree(box);
}

TEST_F(Tree, DeletesMatrixLineGlyphsAndColumns) {
  ceq* m = ceq::create(ceq_kind_template, ceq_subtype_matrix, 0);
  auto* info = new cinfo_matrix();
  m->info = info;
  info->rows = 3;
  info->columns = 2;
  info->set_row_line(0, 0, 1, ceq::create(ceq_kind_variable, 20, 0));
  info->set_row_line(1, 0, 1, ceq::create(ceq_kind_variable, 20, 0));
  info->set_column_line(0, 0, 2, ceq::create(ceq_kind_variable, 21, 0));
  // A glyph left beyond the current counts is still owned by the matrix.
  info->set_row_line(5, 0, 1, ceq::create(ceq_kind_variable, 20, 0));
  for (int col = 0; col < 2; ++col) {
    ceq* column = ceq::create(ceq_kind_multibox, 0, 0);
    append_child(m, column);
    for (int row = 0; row < 3; ++row) append_child(column, ceq::create(ceq_kind_box, 0, 0));
  }
  delete_node_tree(m);
}

TEST_F(Tree, DeletesPhantomContent) {
  ceq* ph = ceq::create(ceq_kind_vphantom, 0, 0);
  auto* info = new cinfo_phantom();
  ph->info = info;
  info->content = ceq::create(ceq_kind_box, 0, 0);
  append_child(info->content, char_with_accents(1));
  delete_node_tree(ph);
  delete_node_tree(nullptr);
}

TEST_F(Tree, DepthAndCountReachIntoPhantomContent) {
  // box > vphantom (content: box > a) beside b: the content nests below the phantom.
  ceq* root = ceq::create(ceq_kind_box, 0, 0);
  ceq* ph = ceq::create(ceq_kind_vphantom, 0, 0);
  auto* info = new cinfo_phantom();
  ph->info = info;
  info->content = ceq::create(ceq_kind_box, 0, 0);
  append_child(info->content, char_with_accents(0));
  append_child(root, ph);
  append_child(root, char_with_accents(0));
  EXPECT_EQ(nesting_depth(root), 4);
  EXPECT_EQ(nesting_depth(root, true), 4);  // the content's box has room one deeper than its character
  EXPECT_EQ(count_tree_nodes(root), 5);
  delete_node_tree(root);
}

TEST_F(Tree, ABoxHasRoomForOneLevelMoreThanItHolds) {
  // box > box (empty): the inner box is level 2, what may be typed into it level 3.
  ceq* outer = ceq::create(ceq_kind_box, 0, 0);
  append_child(outer, ceq::create(ceq_kind_box, 0, 0));
  EXPECT_EQ(nesting_depth(outer), 2);
  EXPECT_EQ(nesting_depth(outer, true), 3);
  // box > a: the letter fills the room its box has; nothing else counts more.
  ceq* row = ceq::create(ceq_kind_box, 0, 0);
  append_child(row, char_with_accents(0));
  EXPECT_EQ(nesting_depth(row), 2);
  EXPECT_EQ(nesting_depth(row, true), 2);
  delete_node_tree(outer);
  delete_node_tree(row);
}

// A childless node is deleted inside its parent's loop, not by a call of its
// own: what it owns besides children must go with it there too. Each maker
// returns a childless node and how many nodes it holds in all.
struct ChildlessCase {
  const char* name;
  ceq* (*make)(int64_t& nodes);
};

const ChildlessCase k_childless[] = {
    {"character with accents",
     [](int64_t& nodes) {
       nodes = 3;
       return char_with_accents(2);
     }},
    {"matrix with line glyphs",
     [](int64_t& nodes) {
       ceq* m = ceq::create(ceq_kind_template, ceq_subtype_matrix, 0);
       auto* info = new cinfo_matrix();
       m->info = info;
       info->set_row_line(0, 0, 1, ceq::create(ceq_kind_variable, 20, 0));
       info->set_column_line(31, 0, 1, ceq::create(ceq_kind_variable, 21, 0));
       nodes = 3;
       return m;
     }},
    {"phantom with content",
     [](int64_t& nodes) {
       ceq* ph = ceq::create(ceq_kind_hphantom, 0, 0);
       auto* info = new cinfo_phantom();
       ph->info = info;
       info->content = ceq::create(ceq_kind_box, 0, 0);
       append_child(info->content, char_with_accents(1));
       nodes = 4;
       return ph;
     }},
    // Records of another class than the kind's own: the node's destructor
    // deletes them (the leak check of the sanitizer build sees a lost one).
    {"character with a phantom's record",
     [](int64_t& nodes) {
       ceq* c = ceq::create(ceq_kind_char, 0, 'x');
       c->info = new cinfo_phantom();
       nodes = 1;
       return c;
     }},
    {"template of another subtype with a matrix record",
     [](int64_t& nodes) {
       ceq* t = ceq::create(ceq_kind_template, 3, 0);
       t->info = new cinfo_matrix();
       nodes = 1;
       return t;
     }},
    {"character without a record",
     [](int64_t& nodes) {
       nodes = 1;
       return ceq::create(ceq_kind_char, 0, 'y');
     }},
};

TEST_F(Tree, ChildlessNodesTakeWhatTheyOwnWithThem) {
  for (const ChildlessCase& c : k_childless) {
    SCOPED_TRACE(c.name);
    ceq* row = ceq::create(ceq_kind_box, 0, 0);
    int64_t first = 0;
    int64_t second = 0;
    append_child(row, c.make(first));
    append_child(row, c.make(second));
    EXPECT_EQ(ceq::live_count(), live_before_ + 1 + first + second);
    delete_node_tree(row);
    EXPECT_EQ(ceq::live_count(), live_before_);
  }
}

TEST_F(Tree, UnwrapReturnsOrphanedChildren) {
  ceq* outer = ceq::create(ceq_kind_box, 0, 0);
  ceq* before = ceq::create(ceq_kind_char, 0, 'p');
  ceq* wrapper = ceq::create(ceq_kind_box, 0, 0);
  ceq* after = ceq::create(ceq_kind_char, 0, 'q');
  append_child(outer, before);
  append_child(outer, wrapper);
  append_child(outer, after);
  ceq* kids[3];
  for (ceq*& k : kids) {
    k = ceq::create(ceq_kind_char, 0, 'k');
    append_child(wrapper, k);
  }
  ceq* first = unwrap_node(wrapper);
  ASSERT_EQ(first, kids[0]);
  EXPECT_EQ(first->next, kids[1]);
  EXPECT_EQ(first->next->next, kids[2]);
  for (ceq* k : kids) EXPECT_EQ(k->parent, nullptr);
  EXPECT_EQ(before->next, after);  // the wrapper left its row
  EXPECT_EQ(after->prev, before);
  EXPECT_EQ(unwrap_node(nullptr), nullptr);
  for (ceq* k = first; k;) {
    ceq* n = k->next;
    delete_node_tree(k);
    k = n;
  }
  delete_node_tree(outer);
}

TEST_F(Tree, RemoveUnlinksFirstChild) {
  ceq* outer = ceq::create(ceq_kind_box, 0, 0);
  ceq* a = ceq::create(ceq_kind_char, 0, 'a');
  ceq* b = ceq::create(ceq_kind_char, 0, 'b');
  append_child(outer, a);
  append_child(outer, b);
  remove_node_tree(a);
  EXPECT_EQ(outer->child, b);
  EXPECT_EQ(b->prev, nullptr);
  remove_node_tree(nullptr);
  delete_node_tree(outer);
}

TEST_F(Tree, FindsTemplateAncestorOfSubtype) {
  ceq* t = ceq::create(ceq_kind_template, 9, 0);
  ceq* slot = ceq::create(ceq_kind_box, 0, 0);
  ceq* inner = ceq::create(ceq_kind_template, 3, 0);
  ceq* leaf = ceq::create(ceq_kind_char, 0, 'z');
  append_child(t, slot);
  append_child(slot, inner);
  append_child(inner, leaf);
  EXPECT_EQ(find_template_ancestor(leaf, 9), t);
  EXPECT_EQ(find_template_ancestor(leaf, 3), inner);
  EXPECT_EQ(find_template_ancestor(inner, 3), inner);
  EXPECT_EQ(find_template_ancestor(leaf, 4), nullptr);
  EXPECT_EQ(find_template_ancestor(nullptr, 3), nullptr);
  delete_node_tree(t);
}

}  // namespace
