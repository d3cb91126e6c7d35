// Pasting an equation brings its colours into the document's table and
// renumbers the pasted nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"
#include "tests/core/model/rgb_color.h"

namespace {

// A pasted equation: box { char(colour a) with accent(colour b), matrix with a
// row line glyph (colour c) }, the box framed with colour d.
struct pasted_tree {
  // The char, the matrix and their box are joined by parent, child, next and prev links. The
  // accent and the row line glyph hang from the info objects instead, so a walk that follows child
  // and next alone would miss colours b and c.
  pasted_tree(int32_t a, int32_t b, int32_t c, int32_t d) {
    root = ceq::create(ceq_kind_box, 0, 0);
    root->frame_color = d;
    ch = ceq::create(ceq_kind_char, 0, 'x');
    ch->color = a;
    auto* info = new cinfo_char();
    ch->info = info;
    accent = ceq::create(ceq_kind_accent, 0, 0);
    accent->color = b;
    accent->parent = ch;
    // The same accent is entered both in a slot and as the head of the accents list, so a colour
    // walk may meet it by either way.
    info->accent_slot[2] = accent;
    info->accents = accent;
    matrix = ceq::create(ceq_kind_template, ceq_subtype_matrix, 0);
    auto* m = new cinfo_matrix();
    matrix->info = m;
    line = ceq::create(ceq_kind_variable, 23, 0);
    line->color = c;
    m->rows = 2;
    m->set_row_line(0, 0, 1, line);
    root->child = ch;
    ch->parent = root;
    ch->next = matrix;
    matrix->prev = ch;
    matrix->parent = root;
  }
  // The tree is owned through root alone. The other pointers are borrowed, and nodes that a test
  // links in later are freed here too.
  ~pasted_tree() { delete_node_tree(root); }
  ceq* root;
  ceq* ch;
  ceq* accent;
  ceq* matrix;
  ceq* line;
};

TEST(ColorMerge, CollectsEveryUsedId) {
  pasted_tree t(130, 131, 132, 133);
  std::vector<uint32_t> ids;
  ceqn::collect_color_ids(t.root, ids);
  std::sort(ids.begin(), ids.end());
  // The matrix and other nodes keep colours the fixture never sets, yet 0 is expected just once,
  // so ids are collected without repeats. Sorting first leaves the order of collection open.
  EXPECT_EQ(ids, (std::vector<uint32_t>{0, 130, 131, 132, 133}));
}

TEST(ColorMerge, RemapsNodesAccentsAndLines) {
  pasted_tree t(130, 130, 130, 130);
  // All four places share id 130, so this one call has to reach text, accent, line and frame
  // colours alike.
  ceqn::remap_color_ids(t.root, 130, 7);
  EXPECT_EQ(t.ch->color, 7);
  EXPECT_EQ(t.accent->color, 7);
  EXPECT_EQ(t.line->color, 7);
  EXPECT_EQ(t.root->frame_color, 7);
}

TEST(ColorMerge, SameNameOtherRgbGetsNumberedName) {
  ceqn doc;
  int32_t red_id = -1;
  ASSERT_TRUE(doc.colors.add_entry(rgb_color(0, "Red", 65535, 0, 0), &red_id));
  // Both rounds paste the same red into the same document. Its name clashes with "Red" but 60000
  // is not 65535, so round one adds "Red - 2". Round two compares under the plain name again, does
  // not settle for "Red - 2", and gets "Red - 3".
  for (const char* expected : {"Red - 2", "Red - 3"}) {
    ceqn_color_table pasted;
    ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(128, "Red", 60000, 0, 0)));
    // No node uses id 140, so this entry must stay out of the document's table.
    ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(140, "Unused", 1, 1, 1)));
    ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(4, "RGB-Blue", 0, 0, 65535)));
    pasted_tree t(128, 4, 0, 0);
    // New entries go to the end, so the old count is also the index of the entry the merge adds.
    const uint32_t before = doc.colors.get_count();
    doc.merge_color_table(pasted, t.root);
    ASSERT_EQ(doc.colors.get_count(), before + 1) << "only the renamed red is added";
    color_unit_t added;
    ASSERT_TRUE(doc.colors.get_entry(before, added));
    EXPECT_STREQ(added.name, expected);
    EXPECT_EQ(t.ch->color, added.id);
    EXPECT_EQ(t.accent->color, 4) << "a matching entry keeps the document's id";
    EXPECT_EQ(t.line->color, 0);
    int32_t found = -1;
    EXPECT_FALSE(doc.colors.find_match(rgb_color(0, "Unused", 1, 1, 1), &found, ceqn_color_table::match_name));
  }
}

TEST(ColorMerge, LongClashingNamesKeepTheirNumberAndEveryMergeEnds) {
  // A name holds at most 63 characters and " - 2" takes four. Length 59 just fits with its number
  // (59 + 4 = 63), while from 60 on the base name has to be cut to make room.
  for (size_t length : {59u, 60u, 62u, 63u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    ceqn doc;
    ASSERT_TRUE(doc.colors.add_entry(rgb_color(0, name.c_str(), 65535, 0, 0), nullptr));
    std::vector<std::string> seen;
    for (int round = 0; round < 3; ++round) {
      ceqn_color_table pasted;
      // Red is 100, 101, then 102, so no round matches an earlier entry and each needs a new
      // number: 2, 3, 4.
      ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(128, name.c_str(), static_cast<uint16_t>(100 + round), 0, 0)));
      pasted_tree t(128, 0, 0, 0);
      const uint32_t before = doc.colors.get_count();
      doc.merge_color_table(pasted, t.root);
      ASSERT_EQ(doc.colors.get_count(), before + 1);
      color_unit_t added;
      ASSERT_TRUE(doc.colors.get_entry(before, added));
      const std::string got = added.name;
      const std::string suffix = " - " + std::to_string(round + 2);
      EXPECT_LE(got.size(), 63u);
      ASSERT_EQ(got.substr(got.size() - suffix.size()), suffix);  // before a clash could loop
      EXPECT_EQ(std::find(seen.begin(), seen.end(), got), seen.end());
      seen.push_back(got);
    }
  }
}

TEST(ColorMerge, PastedIdsCollidingWithDocumentIdsStayApart) {
  ceqn doc;
  int32_t teal = -1;
  ASSERT_TRUE(doc.colors.add_entry(rgb_color(0, "Teal", 0, 30000, 30000), &teal));
  ASSERT_EQ(teal, 128);
  // The pasted table uses 128 for another colour and 129 for the teal.
  ceqn_color_table pasted;
  ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(128, "Plum", 40000, 10000, 40000)));
  ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(129, "teal", 0, 30000, 30000)));
  // The accent must go from 129 to 128 while the char leaves 128 for a new id. Renumbering one id
  // after the other in the wrong order would turn the accent into 128 and then carry it off with
  // the char.
  pasted_tree t(128, 129, 0, 0);
  doc.merge_color_table(pasted, t.root);
  color_unit_t plum;
  ASSERT_TRUE(doc.find_color(t.ch->color, plum));
  EXPECT_STREQ(plum.name, "Plum");
  EXPECT_NE(t.ch->color, 128);
  EXPECT_EQ(t.accent->color, 128) << "same name (any case) and RGB: the document's teal";
}

TEST(ColorMerge, BackgroundsAndFillsAreRenumberedToo) {
  ceqn doc;
  int32_t teal = -1;
  ASSERT_TRUE(doc.colors.add_entry(rgb_color(0, "Teal", 0, 30000, 30000), &teal));
  ceqn_color_table pasted;
  ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(129, "Teal", 0, 30000, 30000)));
  ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(130, "Plum", 40000, 10000, 40000)));
  // The box's background, and a box template whose frame glyph is filled.
  pasted_tree t(0, 0, 0, 129);
  ceq* frame = ceq::create(ceq_kind_template, 57, 0);
  ceq* inner = ceq::create(ceq_kind_box, 0, 0);
  ceq* glyph = ceq::create(ceq_kind_variable, 0, 0);
  glyph->frame_color = 130;
  inner->parent = glyph->parent = frame;
  frame->child = inner;
  // The filled glyph is a sibling after the inner box, so the walk has to go on past the
  // template's first child to find 130.
  inner->next = glyph;
  glyph->prev = inner;
  frame->parent = t.root;
  frame->prev = t.matrix;
  // Linking the template after the matrix puts it in the fixture's tree, which then frees it.
  t.matrix->next = frame;
  doc.merge_color_table(pasted, t.root);
  EXPECT_EQ(t.root->frame_color, teal);
  color_unit_t plum;
  ASSERT_TRUE(doc.find_color(glyph->frame_color, plum));
  EXPECT_STREQ(plum.name, "Plum");
}

TEST(ColorMerge, PhantomContentIsRenumberedWithTheRest) {
  ceqn doc;
  int32_t teal = -1;
  ASSERT_TRUE(doc.colors.add_entry(rgb_color(0, "Teal", 0, 30000, 30000), &teal));
  ASSERT_EQ(teal, 128);
  // Both rounds share one document. The first adds Plum; the second finds it there by name and
  // RGB, and the checks hold either way.
  for (int32_t kind : {ceq_kind_vphantom, ceq_kind_hphantom}) {
    SCOPED_TRACE(kind);
    // box { phantom { box (framed 129) { char (colour 128) } } }
    ceq* root = ceq::create(ceq_kind_box, 0, 0);
    ceq* phantom = ceq::create(kind, 0, 0);
    auto* info = new cinfo_phantom();
    phantom->info = info;
    // The content is reached through the phantom's info, not through its child link, so the walk
    // needs a separate step for it.
    info->content = ceq::create(ceq_kind_box, 0, 0);
    info->content->frame_color = 129;
    ceq* inside = ceq::create(ceq_kind_char, 0, 'x');
    inside->color = 128;
    inside->parent = info->content;
    info->content->child = inside;
    phantom->parent = root;
    root->child = phantom;

    std::vector<uint32_t> ids;
    // Collection is checked before the merge because only colours in use are brought over: an id
    // missed here would leave its nodes without an entry.
    ceqn::collect_color_ids(root, ids);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 128u), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 129u), ids.end());

    ceqn_color_table pasted;
    ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(128, "Plum", 40000, 10000, 40000)));
    ASSERT_TRUE(pasted.add_entry_with_id(rgb_color(129, "Teal", 0, 30000, 30000)));
    doc.merge_color_table(pasted, root);
    color_unit_t plum;
    ASSERT_TRUE(doc.find_color(inside->color, plum));
    EXPECT_STREQ(plum.name, "Plum");
    EXPECT_EQ(info->content->frame_color, teal);
    delete_node_tree(root);
  }
}

// A table as large as the document's that differs in one colour is taken;
// one equal to it leaves the document as it was.
TEST(ColorMerge, ReplaceTakesATableOfTheSameSizeThatDiffers) {
  ceqn doc;
  ceqn_color_table other;
  ASSERT_TRUE(other.install_defaults());
  // Equal counts matter: a replace that compared only sizes would take the two tables for the same
  // and skip the change.
  ASSERT_EQ(other.get_count(), doc.colors.get_count());
  color_unit_t e;
  ASSERT_TRUE(other.get_entry(4, e));
  e.component[1] = 1234;
  ASSERT_TRUE(other.set_entry(4, &e));
  ASSERT_TRUE(doc.replace_color_table(&other));
  color_unit_t got;
  ASSERT_TRUE(doc.colors.get_entry(4, got));
  EXPECT_EQ(got.component[1], 1234);
  // The tables are now equal. That still counts as success, and the entry must come through
  // unchanged.
  ASSERT_TRUE(doc.replace_color_table(&other));
  EXPECT_EQ(doc.colors.get_count(), 9u);
  ASSERT_TRUE(doc.colors.get_entry(4, got));
  // This compares whole entries byte for byte, so id, model and the unused end of the name count
  // as well.
  EXPECT_EQ(std::memcmp(&got, &e, sizeof e), 0);
}

TEST(ColorMerge, ReplaceWithEmptyTableRestoresDefaults) {
  ceqn doc;
  ceqn_color_table other;
  ASSERT_TRUE(other.add_entry_with_id(rgb_color(300, "Only", 1, 2, 3)));
  ASSERT_TRUE(doc.replace_color_table(&other));
  // Replacing is not merging: the nine built-in entries are gone and only id 300 is left.
  EXPECT_EQ(doc.colors.get_count(), 1u);
  color_unit_t e;
  EXPECT_TRUE(doc.find_color(300, e));
  ceqn_color_table empty;
  // An empty table is accepted and brings back the nine defaults, whereas a null pointer is
  // refused.
  ASSERT_TRUE(doc.replace_color_table(&empty));
  EXPECT_EQ(doc.colors.get_count(), 9u);
  EXPECT_FALSE(doc.replace_color_table(nullptr));
}

}  // namespace
