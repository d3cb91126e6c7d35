/*
 * Checks the records that carry the extra data of equation nodes: their class tests by name,
 * starting values, copying and, for matrices, the guarded access to ruling lines. The records are
 * built directly, without a document, and the few nodes on the stack serve as targets for links.
 * For the box record a copy takes over the values but drops its pointer into the tree, since that
 * pointer belongs to the layout of one particular node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/model/ceq.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "core/model/cinfo_phantom.h"
#include "core/model/cinfo_stretch.h"

namespace {

TEST(InfoRecords, ClassTestByName) {
  // The two arrays have to keep the same order, because record i is expected to match name i and
  // no other name in the list.
  const std::unique_ptr<ceq_info> records[] = {
      std::make_unique<cinfo_accent>(),  std::make_unique<cinfo_align>(),    std::make_unique<cinfo_box>(),
      std::make_unique<cinfo_boxstyle>(), std::make_unique<cinfo_char>(),    std::make_unique<cinfo_largeop>(),
      std::make_unique<cinfo_matrix>(),  std::make_unique<cinfo_multibox>(), std::make_unique<cinfo_phantom>(),
      std::make_unique<cinfo_stretch>(),
  };
  const char* names[] = {"cinfo_accent", "cinfo_align",    "cinfo_box",     "cinfo_boxstyle", "cinfo_char",
                         "cinfo_largeop", "cinfo_matrix",  "cinfo_multibox", "cinfo_phantom", "cinfo_stretch"};
  for (size_t i = 0; i < std::size(records); ++i) {
    for (size_t j = 0; j < std::size(names); ++j) EXPECT_EQ(records[i]->is_a(names[j]), i == j) << names[i] << " as " << names[j];
    // The class test also accepts the base classes, not just the record's own name.
    EXPECT_TRUE(records[i]->is_a("ceq_info"));
    EXPECT_TRUE(records[i]->is_a("myobj"));
    EXPECT_FALSE(records[i]->is_a("ceq"));
    EXPECT_FALSE(records[i]->is_a("myhash"));
    EXPECT_FALSE(records[i]->equals(records[i].get()));  // never equal, not even to itself
  }
}

TEST(InfoRecords, ConstructorDefaults) {
  const cinfo_box box;
  EXPECT_EQ(box.line_spacing_1.unit, 2);
  // The default spacing is 0 with unit 2, which is zero points and not a plain number.
  EXPECT_EQ(box.line_spacing_1.value, 0.0f);
  EXPECT_EQ(box.line_spacing_2.unit, 2);
  EXPECT_EQ(box.relayout_from, nullptr);
  const cinfo_char ch;
  EXPECT_EQ(ch.function_index, 0);
  for (ceq* s : ch.accent_slot) EXPECT_EQ(s, nullptr);
  const cinfo_matrix m;
  EXPECT_EQ(m.rows, 0);
  // Index 31 is the last of 32 lines, so this shows that the defaults reach the end of the arrays.
  EXPECT_EQ(m.row_line[31].glyph, nullptr);
  EXPECT_EQ(m.column_line[31].to, 0);
}

TEST(InfoRecords, CopiesTakeValuesNotLinks) {
  ceq anchor(ceq_kind_char, 0, 0);
  cinfo_box box;
  box.line_spacing_1 = cunit(cunit::percent, 150.0f);
  box.line_spacing_2 = cunit(cunit::millimetres, 2.5f);
  box.relayout_from = &anchor;
  cinfo_box box_copy;
  // The target gets a link of its own first. Otherwise the null expected below could come from the
  // constructor and would not show that copy_from clears the link.
  box_copy.relayout_from = &anchor;
  box_copy.copy_from(&box);
  EXPECT_EQ(box_copy.line_spacing_1, box.line_spacing_1);
  EXPECT_EQ(box_copy.line_spacing_2, box.line_spacing_2);
  EXPECT_EQ(box_copy.relayout_from, nullptr);
  // A null source leaves the record as it is.
  box_copy.copy_from(nullptr);
  EXPECT_EQ(box_copy.line_spacing_2, box.line_spacing_2);

  cinfo_align al;
  al.mode = 3;
  al.align = 1;
  al.align_value = -25;
  cinfo_align al2;
  al2.copy_from(&al);
  EXPECT_EQ(al2.mode, 3);
  EXPECT_EQ(al2.align, 1);
  EXPECT_EQ(al2.align_value, -25);

  cinfo_multibox mb;
  mb.align = 6;
  mb.align_value = 4;
  // Each line gets a different value, so a copy that stopped early or shifted the array would
  // show: the last one is 31 * 3 = 93.
  for (int i = 0; i < 32; ++i) mb.per_line[i] = i * 3;
  cinfo_multibox mb2;
  mb2.copy_from(&mb);
  EXPECT_EQ(mb2.align, 6);
  EXPECT_EQ(mb2.align_value, 4);
  EXPECT_EQ(mb2.per_line[31], 93);
  EXPECT_EQ(mb2.per_line[0], 0);

  cinfo_largeop lo;
  lo.symbol = 450;
  lo.limits = 2;
  cinfo_largeop lo2;
  lo2.copy_from(&lo);
  EXPECT_EQ(lo2.symbol, 450);
  EXPECT_EQ(lo2.limits, 2);

  cinfo_stretch st;
  st.whole_glyph = 1;
  st.variant = 9;
  cinfo_stretch st2;
  st2.copy_from(&st);
  EXPECT_EQ(st2.whole_glyph, 1);
  EXPECT_EQ(st2.variant, 9);

  cinfo_boxstyle bs;
  bs.style = 7;
  cinfo_boxstyle bs2;
  bs2.copy_from(&bs);
  EXPECT_EQ(bs2.style, 7);
}

TEST(InfoRecords, MatrixLineAccessorsRefuseOutOfRange) {
  cinfo_matrix m;
  ceq glyph(ceq_kind_variable, 0, 0);
  // Valid line indices run from 0 to 31; this one sits on the upper edge.
  m.set_row_line(31, 1, 2, &glyph);
  m.set_column_line(40, 5, 6, &glyph);  // ignored
  m.set_column_line(-1, 5, 6, &glyph);  // ignored
  // The outputs start with values that are neither 0 nor null, so a getter that returned early
  // without writing them would fail the checks. For an index out of range it has to clear all
  // three.
  int32_t from = 9, to = 9;
  ceq* g = &glyph;
  m.get_row_line(32, from, to, g);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 0);
  EXPECT_EQ(g, nullptr);
  m.get_row_line(31, from, to, g);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 2);
  EXPECT_EQ(g, &glyph);
  EXPECT_EQ(m.get_row_line_glyph(31), &glyph);
  EXPECT_EQ(m.get_row_line_glyph(32), nullptr);
  // Looks through all the columns, because a refused index must not have landed in some other
  // line, for example after being wrapped or clamped.
  for (int i = 0; i < cinfo_matrix::max_lines; ++i) EXPECT_EQ(m.get_column_line_glyph(i), nullptr);
  m.get_column_line(-3, from, to, g);
  EXPECT_EQ(g, nullptr);
}

}  // namespace
