// The shared template frame: spacing classes, header forms, reading and
// writing, refusal of malformed bodies, size levels and building.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/services/user_settings.h"
#include "elements/templates/ctempl.h"
#include "elements/templates/ctempl_angle_division.h"
#include "elements/templates/ctempl_box.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_division.h"
#include "elements/templates/ctempl_division_quotient.h"
#include "elements/templates/ctempl_negate.h"
#include "elements/templates/ctempl_rdivision.h"
#include "elements/templates/ctempl_rdivision_quotient.h"
#include "elements/templates/ctempl_root_of.h"
#include "elements/templates/ctempl_rroot_of.h"
#include "elements/templates/ctempl_rsqrt.h"
#include "elements/templates/ctempl_script_diagonal_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "elements/templates/ctempl_slot_full.h"
#include "elements/templates/ctempl_sqrt.h"
#include "elements/templates/ctempl_equation.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_slot_symbol.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "elements/celem_box.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "tests/templates/tframe_fixture.h"

namespace tframe {
namespace {

// Gives -1 when there is no info record, so a node without one can be told from a node whose code
// is 0. The cast is unchecked: pass only nodes whose info, if present, is a cinfo_align.
int32_t align_of(const ceq* node) {
  return node->info ? static_cast<const cinfo_align*>(node->info)->align : -1;
}

// Expected spacing classes on both sides of one template subtype.
struct spacing_row {
  int32_t subtype, left, right;
};

TEST_F(TemplFrameTest, SpacingClassesOfEachClass) {
  const spacing_row rows[] = {{6, 8, 8},  {7, 8, 8},  {8, 8, 8},  {9, 8, 8},  {10, 8, 8},
                              {11, 8, 8}, {12, 8, 8}, {13, 8, 8}, {14, 8, 8}, {51, 0, 0},
                              {54, 8, 8}, {55, 8, 8}, {56, 0, 0}, {57, 8, 8}, {58, 0, 0},
                              {59, 0, 0}, {60, 8, 8}, {61, 8, 8}, {62, 8, 8}};
  for (const spacing_row& r : rows) {
    const ceqn_element* e = get_template_element(r.subtype);
    // An assertion here leaves the whole test, because the next lines dereference e; rows after a
    // missing element are then not checked.
    ASSERT_NE(e, nullptr) << r.subtype;
    EXPECT_EQ(e->left_spacing_class(), r.left) << r.subtype;
    EXPECT_EQ(e->right_spacing_class(), r.right) << r.subtype;
  }
}

// The comparison is by exact text, so each body is given in the form the writer uses: an alignment
// code of 0 is left out and other codes stand as the second number. The last body also nests a
// template in the numerator and puts characters on both sides, which checks that reading resumes
// correctly after the closing brace.
TEST_F(TemplFrameTest, BodiesWriteBackAsRead) {
  const char* bodies[] = {
      "\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}",
      "\\T(6,2){\\B{\\C(1)}\\B{\\C(2)}\\V(25)}",
      "\\T(7,1){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}",
      "\\T(8){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}",
      "\\T(9){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}",
      "\\T(10,2){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}",
      "\\T(51){\\B{\\C(x)}}",
      "\\T(58){\\B{\\C(x)}}",
      "\\T(59){\\B{\\C(x)}}",
      "\\C(a)\\T(6){\\B{\\C(1)}\\B{\\T(58){\\B{\\C(y)}}}\\V(59)}\\C(b)",
  };
  for (const char* body : bodies) EXPECT_EQ(round_trip(body), body);
}

TEST_F(TemplFrameTest, OptHeaderCarriesACodeOnlyWithExactlyTwoNumbers) {
  // One or three numbers read as code 0, the info record is still made, and
  // code 0 is written without a second number.
  for (const char* head : {"\\T(6)", "\\T(6,1,2)"}) {
    ceq_ptr root = read_content(std::string("\\B{") + head + "{\\B{}\\B{}\\V(23)}}");
    ASSERT_TRUE(root) << head;
    EXPECT_EQ(align_of(root->child), 0) << head;
    // Six characters are just enough to reach the brace. A written code would put a comma in fifth
    // place, as in "\T(6,", and fail the comparison.
    EXPECT_EQ(write_children(root.get()).substr(0, 6), "\\T(6){") << head;
  }
  ceq_ptr root = read_content("\\B{\\T(6,2){\\B{}\\B{}\\V(23)}}");
  ASSERT_TRUE(root);
  EXPECT_EQ(align_of(root->child), 2);
}

// Here a second number is accepted but dropped, so the text written back is shorter than the text
// read. Subtype 6 keeps the same number as its code.
TEST_F(TemplFrameTest, BareTemplatesCarryNoInfoAndIgnoreExtraNumbers) {
  ceq_ptr root = read_content("\\B{\\T(58,2){\\B{\\C(x)}}}");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->child->info, nullptr);
  EXPECT_EQ(write_children(root.get()), "\\T(58){\\B{\\C(x)}}");
}

TEST_F(TemplFrameTest, MalformedBodiesAreRefusedWithoutLeaks) {
  const char* bodies[] = {
      "\\T(6){\\B{}\\B{}\\B{}}",        // a box where the rule belongs
      "\\T(6){\\V(23)\\B{}\\V(23)}",    // a glyph in a box slot
      "\\T(6){\\B{}\\B{}}",             // the rule is missing
      "\\T(6){\\B{}\\B{}\\V(23)",       // no closing brace
      "\\T(6)\\B{}\\B{}\\V(23)}",       // no opening brace
      "\\T(6,x){\\B{}\\B{}\\V(23)}",    // the code is not a number
      "\\T(58){\\B{}\\B{}}",            // one slot too many
      "\\T(59){\\C(x)}",                // a character in a box slot
  };
  for (const char* body : bodies) {
    // The temporary result is gone before the next line counts the nodes, so only nodes left
    // behind by a refused read can raise the count. For the body without a closing brace, the
    // brace added here closes the template, and the outer box is the one left open.
    EXPECT_FALSE(read_content(std::string("\\B{") + body + "}")) << body;
    EXPECT_EQ(ceq::live_count(), live_at_start) << body;
  }
}

TEST_F(TemplFrameTest, EveryTruncatedBodyIsRefused) {
  const std::string bodies[] = {
      "\\T(6,1){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}",
      "\\T(12,0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}",
      "\\T(55){\\B{\\C(q)}\\M(0,0){\\B{}\\B{}}\\V(35)}",
      "\\T(57,2){\\B{\\C(x)}\\V(38,4)}",
  };
  for (const std::string& body : bodies) {
    // The full text must be readable first. Otherwise its prefixes could be refused for a reason
    // that has nothing to do with the cut.
    ASSERT_NE(round_trip(body), "<refused>") << body;
    // A length of 0 would leave "\B{}", a well-formed empty box, so the cuts start later. The
    // longest prefix lacks only its last brace; the added one takes its place and leaves the outer
    // box unclosed.
    for (size_t n = 2; n < body.size(); ++n) {  // prefixes from "\T" on
      EXPECT_FALSE(read_content("\\B{" + body.substr(0, n) + "}")) << body.substr(0, n);
    }
    EXPECT_EQ(ceq::live_count(), live_at_start) << body;
  }
}

// Nothing calls set_size_level here: the levels checked are those the reader itself gives to slots
// of templates standing at level 0.
TEST_F(TemplFrameTest, ReadSlotsTakeTheirClassLevels) {
  ceq_ptr root = read_content(
      "\\B{\\T(7){\\B{}\\B{}\\V(23)}\\T(59){\\B{\\C(x)}}\\T(51){\\B{\\C(y)}}}");
  ASSERT_TRUE(root);
  ceq* script = kid(root.get(), 0);
  EXPECT_EQ(script->level, 0);
  // The loop includes the rule glyph, which reads at level 1 like the two boxes. Setting the level
  // through set_size_level instead leaves the rule at the template's own level.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kid(script, i)->level, 1) << i;
  EXPECT_EQ(kid(script, 0)->subtype, 1);  // denominator and numerator script slots
  EXPECT_EQ(kid(script, 1)->subtype, 2);
  ceq* slot = kid(root.get(), 1);
  EXPECT_EQ(slot->child->level, 3);
  EXPECT_EQ(slot->child->subtype, 4);
  EXPECT_EQ(kid(root.get(), 2)->child->level, 0);
}

TEST_F(TemplFrameTest, SizeLevelsFollowTheSlots) {
  ceq_ptr script(ctempl_script_vertical_fraction::make_node());
  ASSERT_TRUE(script);
  script->reset_format(1);
  get_node_element(script.get())->set_size_level(script.get(), 1);
  EXPECT_EQ(kid(script.get(), 0)->level, 2);
  EXPECT_EQ(kid(script.get(), 1)->level, 2);
  EXPECT_EQ(kid(script.get(), 2)->level, 1);  // the rule keeps the template's level

  ceq_ptr plain(ctempl_vertical_fraction::make_node(23));
  ceq* inner = ctempl_slot_symbol::make_node();
  ASSERT_TRUE(plain && inner);
  // The slot is linked by hand in both directions. From here on it belongs to the tree held by
  // plain, so it must not get a ceq_ptr of its own.
  kid(plain.get(), 1)->child = inner;  // a slot inside the numerator follows it
  inner->parent = kid(plain.get(), 1);
  get_node_element(plain.get())->set_size_level(plain.get(), 2);
  EXPECT_EQ(kid(plain.get(), 0)->level, 2);
  EXPECT_EQ(kid(plain.get(), 2)->level, 2);
  // The level passes from the fraction through its numerator to the inner slot. The same kind of
  // slot read at level 0 gets 3, so the operator level is not a fixed distance from the template's
  // level.
  EXPECT_EQ(inner->child->level, 4);  // operator level of 2
}

TEST_F(TemplFrameTest, FactoriesTakeTheDefaultAlignment) {
  // The setting must be in place before the factory runs, since the new node takes its code from
  // it. A code other than 0 also shows up in the written header.
  get_user_settings().ralign = 2;
  ceq_ptr f(ctempl_vertical_fraction::make_node(23));
  ASSERT_TRUE(f);
  EXPECT_EQ(align_of(f.get()), 2);
  // in_box takes the node over, so f is empty afterwards and the node is reached through root.
  ceq_ptr root = in_box(f.release());
  EXPECT_EQ(write_children(root.get()), "\\T(6,2){\\B{}\\B{}\\V(23)}");
}

// make is a plain function pointer, so factories that need an argument are wrapped in lambdas
// without captures. text is the expected content without the surrounding box.
struct factory_case {
  ceq* (*make)();
  const char* text;
};

// Each factory's node, written, is the text the reader takes back.
TEST_F(TemplFrameTest, FactoriesBuildTheReadersSlots) {
  // The text for subtype 6 relies on a default alignment of 0; with 2 it would begin "\T(6,2)".
  // Subtypes 11, 12, 61 and 62 have another header form, which writes the second number even when
  // it is 0.
  const factory_case cases[] = {
      {[] { return ctempl_vertical_fraction::make_node(58); }, "\\T(6){\\B{}\\B{}\\V(58)}"},
      {&ctempl_script_vertical_fraction::make_node, "\\T(7){\\B{}\\B{}\\V(23)}"},
      {&ctempl_diagonal_fraction::make_node, "\\T(8){\\B{}\\B{}\\V(21)}"},
      {&ctempl_script_diagonal_fraction::make_node, "\\T(9){\\B{}\\B{}\\V(21)}"},
      {&ctempl_slash_fraction::make_node, "\\T(10){\\B{}\\B{}\\V(21)}"},
      {&ctempl_sqrt::make_node, "\\T(11,0){\\B{}\\V(0)}"},
      {&ctempl_root_of::make_node, "\\T(12,0){\\B{}\\B{}\\V(0)}"},
      {&ctempl_division::make_node, "\\T(13){\\B{}\\V(32)}"},
      {&ctempl_division_quotient::make_node, "\\T(14){\\B{}\\B{}\\V(32)}"},
      {[] { return ctempl_equation::make_node(nullptr); }, "\\T(51){\\B{}}"},
      {&ctempl_rdivision::make_node, "\\T(54){\\B{}\\V(35)}"},
      {&ctempl_rdivision_quotient::make_node, "\\T(55){\\B{}\\B{}\\V(35)}"},
      {[] { return ctempl_negate::make_node(37); }, "\\T(56){\\B{}\\V(37)}"},
      {[] { return ctempl_box::make_node(5); }, "\\T(57){\\B{}\\V(38,5)}"},
      {&ctempl_slot_full::make_node, "\\T(58){\\B{}}"},
      {&ctempl_slot_symbol::make_node, "\\T(59){\\B{}}"},
      {[] { return ctempl_angle_division::make_node(56); }, "\\T(60){\\B{}\\V(56)}"},
      {&ctempl_rsqrt::make_node, "\\T(61,0){\\B{}\\V(62)}"},
      {&ctempl_rroot_of::make_node, "\\T(62,0){\\B{}\\B{}\\V(62)}"},
  };
  for (const factory_case& c : cases) {
    ceq_ptr root = in_box(c.make());
    EXPECT_EQ(write_children(root.get()), c.text);
    EXPECT_EQ(round_trip(c.text), c.text);
  }
}

// build owns the nodes in its list even when it fails: with the middle slot null it returns null,
// and the box and the line it was given must both be deleted.
TEST_F(TemplFrameTest, BuildWithAMissingSlotDeletesTheOthers) {
  EXPECT_EQ(ctempl::build(6, {celem_box::make_node(0, 0), nullptr,
                              cvariable_horizontal_line::make_node()},
                          true),
            nullptr);
  EXPECT_EQ(ceq::live_count(), live_at_start);
}

TEST_F(TemplFrameTest, EquationWrapsTheGivenContent) {
  ceq* a = ceq::create(ceq_kind_char, 0, 'a');
  ceq* b = ceq::create(ceq_kind_char, 0, 'b');
  // Both links are needed: the factory is handed b and can find a only through prev.
  a->next = b;
  b->prev = a;
  ceq_ptr eq(ctempl_equation::make_node(b));  // the list is taken from its start
  ASSERT_TRUE(eq);
  ASSERT_EQ(eq->child->child, a);
  // The parent of the content is the box inside the template, not the template itself, and this
  // holds for the whole list.
  EXPECT_EQ(a->parent, eq->child);
  EXPECT_EQ(b->parent, eq->child);
  EXPECT_EQ(eq->info, nullptr);
  // Null content is not a failure here, unlike a null slot given to build: the template still gets
  // its box, which stays empty.
  ceq_ptr empty(ctempl_equation::make_node(nullptr));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->child->child, nullptr);
}

}  // namespace
}  // namespace tframe
