// Deep copies of nodes: a copy writes the same native text as its source
// and shares no node with it.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "tests/editor/editor_fixture.h"

namespace {

// The parameter is one content text from the table below. load() wraps it into a whole document,
// so a kind of node gets covered by adding one string.
class CloneNode : public EditorTest, public ::testing::WithParamInterface<const char*> {};

// clang-format off
const char* const k_contents[] = {
  "\\B{\\A(1,5){\\A(2,2){\\C(x)}}}",                                   // two accents
  ("\\B{\\T(47,2,2,2,5,3){\\HL(23,0,0,1)\\VL(22,0,1,1,3)"
   "\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}"),  // matrix with rules
  "\\B{\\VP{\\B{\\C(x)}}\\HP{\\B{\\C(y)}}}",                           // phantoms
  "\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}\\T(11,0){\\B{\\C(x)}\\V(0)}}",  // templates, glyphs
  "\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}",                                // lines
};
// clang-format on

// Every node of a subtree, accents, phantom content and matrix glyphs included.
void collect(const ceq* n, std::vector<const ceq*>& out) {
  // Accepting null lets the matrix loops below pass a line's glyph without testing it first.
  if (!n) return;
  out.push_back(n);
  if (auto* c = node_info_as<cinfo_char>(n)) {
    // Accents are chained through next_accent from the character's info and not through child, so
    // the child walk at the end would miss them. The rule glyphs of a matrix are reached through
    // its info for the same reason.
    for (const ceq* a = c->accents; a; a = a->next_accent) collect(a, out);
  }
  if (auto* m = node_info_as<cinfo_matrix>(n)) {
    for (const cmatrix_line& l : m->row_line) collect(l.glyph, out);
    for (const cmatrix_line& l : m->column_line) collect(l.glyph, out);
  }
  for (const ceq* c = n->child; c; c = c->next) collect(c, out);
}

TEST_P(CloneNode, CopyWritesTheSameTextAndSharesNoNode) {
  load(GetParam());
  const std::string original = content();
  ceq* copy = ed->clone_node(ed->root);
  ASSERT_NE(copy, nullptr);
  ceq* live = ed->root;
  // content() writes the tree the editor holds, so the copy stands in as root for that one call.
  // The live tree must go back afterwards: the editor frees what it holds, and the copy is deleted
  // by hand at the end.
  ed->set_root(copy);
  EXPECT_EQ(content(), original);
  ed->set_root(live);
  std::vector<const ceq*> a, b;
  collect(live, a);
  collect(copy, b);
  // Equal counts catch a node that was dropped or copied twice without changing the text. The
  // search then looks for each copied node among the originals; a shared one would be freed twice,
  // once here and once with the editor.
  EXPECT_EQ(a.size(), b.size());
  for (const ceq* n : b) EXPECT_EQ(std::find(a.begin(), a.end(), n), a.end());
  delete_node_tree(copy);
}

INSTANTIATE_TEST_SUITE_P(Contents, CloneNode, ::testing::ValuesIn(k_contents));

using CloneDetail = EditorTest;

TEST_F(CloneDetail, AccentsKeepTheirPositionSlotsAndOrder) {
  load("\\B{\\A(1,5){\\A(2,2){\\C(x)}}}");
  ceq* x = ed->root->child;
  auto* src = node_info_as<cinfo_char>(x);
  ASSERT_NE(src, nullptr);
  ceq* copy = ed->clone_node(x);
  ASSERT_NE(copy, nullptr);
  auto* dst = node_info_as<cinfo_char>(copy);
  ASSERT_NE(dst, nullptr);
  for (int i = 0; i < cinfo_char::accent_slots; ++i) {
    EXPECT_EQ(src->accent_slot[i] != nullptr, dst->accent_slot[i] != nullptr) << "slot " << i;
    if (dst->accent_slot[i]) {
      // The parent link tells a new accent from one still belonging to x.
      EXPECT_EQ(dst->accent_slot[i]->parent, copy);
    }
  }
  const ceq* a = src->accents;
  const ceq* b = dst->accents;
  for (; a && b; a = a->next_accent, b = b->next_accent) EXPECT_EQ(a->subtype, b->subtype);
  // The loop stops at the end of the shorter list, so both pointers being null is what proves that
  // the lists have equal length.
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
  delete_node_tree(copy);
}

TEST_F(CloneDetail, MatrixRulesAreNewGlyphsWithTheSameSpans) {
  load("\\B{\\T(47,2,2,2,5,3){\\HL(23,0,0,1)\\VL(22,0,1,1,3)"
       "\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}");
  ceq* m = ed->root->child;
  ceq* copy = ed->clone_node(m);
  ASSERT_NE(copy, nullptr);
  auto* s = node_info_as<cinfo_matrix>(m);
  auto* d = node_info_as<cinfo_matrix>(copy);
  ASSERT_TRUE(s && d);
  EXPECT_EQ(d->column_value, s->column_value);
  EXPECT_EQ(d->column_align, s->column_align);
  ASSERT_NE(d->row_line[0].glyph, nullptr);
  EXPECT_NE(d->row_line[0].glyph, s->row_line[0].glyph);
  EXPECT_EQ(d->row_line[0].glyph->parent, copy);
  EXPECT_EQ(d->column_line[0].from, s->column_line[0].from);
  EXPECT_EQ(d->column_line[0].glyph->color, 3);
  delete_node_tree(copy);
}

TEST_F(CloneDetail, NullAndReplaceNodeArguments) {
  EXPECT_EQ(ed->clone_node(nullptr), nullptr);
  EXPECT_FALSE(ed->copy_node_fields(nullptr, ed->root));
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  // The root is a box and a is a character. The refusal has to leave a linked in its place,
  // because the accepted replacement below starts from there.
  EXPECT_FALSE(ed->replace_node(a, ed->root));  // kinds differ
  ceq* copy = ed->clone_node(a);
  copy->value = 'z';
  ASSERT_TRUE(ed->replace_node(a, copy));
  EXPECT_EQ(ed->root->child, copy);
  EXPECT_EQ(copy->next->prev, copy);
  // The replaced node is unlinked but not freed. Ownership swaps: the tree now holds copy, and the
  // test has to delete a.
  EXPECT_EQ(a->parent, nullptr);
  EXPECT_EQ(content(), "\\B{\\C(zb)}");
  delete_node_tree(a);
}

}  // namespace
