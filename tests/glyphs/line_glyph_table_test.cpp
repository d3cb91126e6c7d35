// The line and outline glyph classes in the variable table: each subtype
// reaches its own class, and each factory makes its own node.
#include <gtest/gtest.h>

#include "core/layout/node_info.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/native/ceq_ptr.h"
#include "glyphs/cvariable_angle_division.h"
#include "glyphs/cvariable_angle_division_variable.h"
#include "glyphs/cvariable_backslash.h"
#include "glyphs/cvariable_box.h"
#include "glyphs/cvariable_cross.h"
#include "glyphs/cvariable_division.h"
#include "glyphs/cvariable_downarrow.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_horizontal_transparent_line.h"
#include "glyphs/cvariable_horizontal_triple_line.h"
#include "glyphs/cvariable_left_harpoon_down.h"
#include "glyphs/cvariable_left_harpoon_up.h"
#include "glyphs/cvariable_leftarrow.h"
#include "glyphs/cvariable_leftrightarrow.h"
#include "glyphs/cvariable_lright_lleft_arrows.h"
#include "glyphs/cvariable_lright_lleft_harpoons.h"
#include "glyphs/cvariable_lright_sleft_arrows.h"
#include "glyphs/cvariable_lright_sleft_harpoons.h"
#include "glyphs/cvariable_rdivision.h"
#include "glyphs/cvariable_right_harpoon_down.h"
#include "glyphs/cvariable_right_harpoon_up.h"
#include "glyphs/cvariable_rightarrow.h"
#include "glyphs/cvariable_slash.h"
#include "glyphs/cvariable_sright_lleft_arrows.h"
#include "glyphs/cvariable_sright_lleft_harpoons.h"
#include "glyphs/cvariable_uparrow.h"
#include "glyphs/cvariable_updownarrow.h"
#include "glyphs/cvariable_vertical_double_line.h"
#include "glyphs/cvariable_vertical_line.h"
#include "glyphs/cvariable_vertical_triple_line.h"

namespace {

// One expectation: the subtype number, the shared instance the variable table must return for it,
// and the factory that creates its node. make is a plain function pointer without parameters, so a
// factory that needs an argument has to be wrapped first.
struct row {
  int32_t subtype;
  const cvariable* cls;
  ceq* (*make)();
};

// cvariable_box::make_node takes a style, so this wrapper fixes it to give the signature the table
// needs. The 5 is read back from the node's style record in the test below, so the two values must
// change together.
ceq* make_box() { return cvariable_box::make_node(5); }

// clang-format off
const row k_rows[] = {
    {21, &cvariable_slash::instance, &cvariable_slash::make_node},
    {22, &cvariable_vertical_line::instance, &cvariable_vertical_line::make_node},
    {23, &cvariable_horizontal_line::instance, &cvariable_horizontal_line::make_node},
    {24, &cvariable_vertical_double_line::instance, &cvariable_vertical_double_line::make_node},
    {25, &cvariable_horizontal_double_line::instance, &cvariable_horizontal_double_line::make_node},
    {26, &cvariable_uparrow::instance, &cvariable_uparrow::make_node},
    {27, &cvariable_downarrow::instance, &cvariable_downarrow::make_node},
    {28, &cvariable_updownarrow::instance, &cvariable_updownarrow::make_node},
    {29, &cvariable_leftarrow::instance, &cvariable_leftarrow::make_node},
    {30, &cvariable_rightarrow::instance, &cvariable_rightarrow::make_node},
    {31, &cvariable_leftrightarrow::instance, &cvariable_leftrightarrow::make_node},
    {32, &cvariable_division::instance, &cvariable_division::make_node},
    {35, &cvariable_rdivision::instance, &cvariable_rdivision::make_node},
    {36, &cvariable_backslash::instance, &cvariable_backslash::make_node},
    {37, &cvariable_cross::instance, &cvariable_cross::make_node},
    {38, &cvariable_box::instance, &make_box},
    {45, &cvariable_sright_lleft_arrows::instance, &cvariable_sright_lleft_arrows::make_node},
    {46, &cvariable_lright_sleft_arrows::instance, &cvariable_lright_sleft_arrows::make_node},
    {47, &cvariable_lright_lleft_arrows::instance, &cvariable_lright_lleft_arrows::make_node},
    {48, &cvariable_sright_lleft_harpoons::instance, &cvariable_sright_lleft_harpoons::make_node},
    {49, &cvariable_lright_sleft_harpoons::instance, &cvariable_lright_sleft_harpoons::make_node},
    {50, &cvariable_lright_lleft_harpoons::instance, &cvariable_lright_lleft_harpoons::make_node},
    {51, &cvariable_left_harpoon_up::instance, &cvariable_left_harpoon_up::make_node},
    {52, &cvariable_left_harpoon_down::instance, &cvariable_left_harpoon_down::make_node},
    {53, &cvariable_right_harpoon_up::instance, &cvariable_right_harpoon_up::make_node},
    {54, &cvariable_right_harpoon_down::instance, &cvariable_right_harpoon_down::make_node},
    {55, &cvariable_angle_division::instance, &cvariable_angle_division::make_node},
    {56, &cvariable_angle_division_variable::instance, &cvariable_angle_division_variable::make_node},
    {57, &cvariable_vertical_triple_line::instance, &cvariable_vertical_triple_line::make_node},
    {58, &cvariable_horizontal_triple_line::instance, &cvariable_horizontal_triple_line::make_node},
    {59, &cvariable_horizontal_transparent_line::instance, &cvariable_horizontal_transparent_line::make_node},
};
// clang-format on

TEST(LineGlyphTable, EachSubtypeReachesItsClassAndFactory) {
  // Each row is checked from both ends: looking up 21 must give the cvariable_slash instance,
  // whose own_subtype must be 21 again, and its make_node must create a variable node with subtype
  // 21. Numbers without a row, such as 33 or 43, are not covered by this loop.
  for (const row& r : k_rows) {
    // Every row fails at the same source lines, so the trace adds the subtype to tell which one it
    // was.
    SCOPED_TRACE(r.subtype);
    // Compares addresses, so a separate object of the same class would fail.
    EXPECT_EQ(get_variable_element(r.subtype), r.cls);
    EXPECT_EQ(r.cls->own_subtype(), r.subtype);
    // The factory returns a raw pointer; ceq_ptr takes it over so the node is released on each
    // pass, also when an ASSERT below leaves the test early.
    ceq_ptr n(r.make());
    // Stops here on null because the checks below dereference the node; the remaining rows are
    // then not run.
    ASSERT_TRUE(n);
    EXPECT_EQ(n->kind, ceq_kind_variable);
    EXPECT_EQ(n->subtype, r.subtype);
    // A new node has no thickness yet. For rules and bars, value is filled in later, by sizing or
    // by the fence layout.
    EXPECT_EQ(n->value, 0);
    // Only the frame carries a record: its style.
    if (r.subtype == 38) {
      const auto* style = node_info_as<cinfo_boxstyle>(n.get());
      ASSERT_TRUE(style);
      EXPECT_EQ(style->style, 5);
    } else {
      EXPECT_EQ(n->info, nullptr);
    }
  }
  // The double rule also serves the two entries after the transparent rule.
  EXPECT_EQ(get_variable_element(60), &cvariable_horizontal_double_line::instance);
  // 60 and 61 cannot be rows of k_rows: the shared instance reports 25 from own_subtype, so that
  // check in the loop would fail for them.
  EXPECT_EQ(get_variable_element(61), &cvariable_horizontal_double_line::instance);
}

}  // namespace
