// Radical templates: header form, slots, index placement against the sign's
// tail and the baseline. Spacings in points at 12 pt and 100 % zoom.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "elements/templates/ctempl_root_of.h"
#include "elements/templates/ctempl_rroot_of.h"
#include "elements/templates/ctempl_sqrt.h"
#include "tests/templates/tframe_fixture.h"

namespace tframe {
namespace {

class RadicalTest : public TemplFrameTest {
 protected:
  void SetUp() override {
    TemplFrameTest::SetUp();
    spacing_pt(24, 2);         // index vertical gap
    spacing_pt(25, 0);         // index horizontal gap
    spacing_number(76, 30);    // tail end elevation
    spacing_number(77, 20);    // tail end height: the tail end's top at half the sign
    spacing_number(78, 25);    // tail end width
    spacing_number(79, 25);    // tail width
    spacing_number(80, 0);     // slope width
    spacing_number(81, 50);    // width ratio
    spacing_pt(82, 24);        // width cap
    spacing_number(120, 200);  // index raise ratio
  }
  // The root as laid out by the driver: children at the origin.
  ceq_ptr root_with(int32_t index_w, int32_t radicand_h) {
    ceq_ptr root = in_box(ctempl_root_of::make_node());
    reshape(root->child, index_w, radicand_h);
    return root;
  }
  static void reshape(ceq* t, int32_t index_w, int32_t radicand_h) {
    shape(kid(t, 0), 10, radicand_h, radicand_h - 3, 0, radicand_h);
    shape(kid(t, 1), index_w, 8, 6, 0, 8);
  }
  // Distance from the index's ink bottom to the top of the sign's tail end.
  static int32_t index_gap(ceq* t) {
    const ceq* sign = kid(t, 2);
    const int32_t tail_top = sign->box.top + sign->box.height() / 2;
    return tail_top - (kid(t, 1)->box.top + kid(t, 1)->extent.bottom);
  }
};

TEST_F(RadicalTest, HeaderAlwaysCarriesTheCode) {
  const char* bodies[] = {
      "\\T(11,0){\\B{\\C(x)}\\V(0)}",
      "\\T(11,2){\\B{\\C(x)}\\V(0)}",
      "\\T(12,1){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}",
      "\\T(61,0){\\B{\\C(x)}\\V(62)}",
      "\\T(62,0){\\B{\\C(x)}\\B{\\C(3)}\\V(62)}",
  };
  for (const char* body : bodies) EXPECT_EQ(round_trip(body), body);
  EXPECT_EQ(round_trip("\\T(11,1,7){\\B{\\C(x)}\\V(0)}"), "\\T(11,1){\\B{\\C(x)}\\V(0)}");
  // One number is not enough for a radical.
  EXPECT_EQ(round_trip("\\T(11){\\B{\\C(x)}\\V(0)}"), "<refused>");
  EXPECT_EQ(ceq::live_count(), live_at_start);
}

TEST_F(RadicalTest, FactoriesAndReaderGiveTheIndexTheScriptLevel) {
  ceq_ptr made(ctempl_root_of::make_node());
  ASSERT_TRUE(made);
  EXPECT_EQ(kid(made.get(), 1)->level, 1);
  EXPECT_EQ(kid(made.get(), 1)->subtype, 1);
  EXPECT_EQ(kid(made.get(), 2)->subtype, 0);
  ceq_ptr rl(ctempl_rroot_of::make_node());
  ASSERT_TRUE(rl);
  EXPECT_EQ(kid(rl.get(), 2)->subtype, 62);

  ceq_ptr root = read_content("\\B{\\T(12,0){\\B{}\\B{}\\V(0)}}");
  ASSERT_TRUE(root);
  EXPECT_EQ(kid(root->child, 0)->level, 0);
  EXPECT_EQ(kid(root->child, 1)->level, 1);
  get_node_element(root->child)->set_size_level(root->child, 1);
  EXPECT_EQ(kid(root->child, 0)->level, 1);
  EXPECT_EQ(kid(root->child, 1)->level, 2);
}

TEST_F(RadicalTest, SquareRootTakesTheRadicandsBaseline) {
  ceq_ptr root = in_box(ctempl_sqrt::make_node());
  ceq* t = root->child;
  shape(kid(t, 0), 10, 12, 9, 0, 12);
  lay_out(t);
  const ceq* r = kid(t, 0);
  EXPECT_EQ(t->baseline, r->box.top + r->baseline);
  EXPECT_GT(r->box.left, 0);  // under the bar, right of the sign
  EXPECT_EQ(t->box.left, 0);
  EXPECT_GE(t->box.bottom, r->box.bottom);
}

// The tail scales with the template's own height. Laid out once, the root
// has the height its layout gives (18 units here: the sign reaches the least
// gap below the radicand's ink), whatever it had before:
// tail = 0.5 x min(12 + (18 - 12) x 0.5, 24) = 7.5 units.
TEST_F(RadicalTest, NarrowIndexEndsBeforeTheTailRegion) {
  ceq_ptr root = root_with(2, 12);
  ceq* t = root->child;
  lay_out(t);
  EXPECT_EQ(t->box.height(), 18);
  EXPECT_EQ(Rect::box(kid(t, 1)).l, 5);  // trunc(2 - 7.5) = -5
  EXPECT_EQ(Rect::box(kid(t, 1)).r, 7);
  EXPECT_EQ(kid(t, 2)->box.left, 0);
}

TEST_F(RadicalTest, WideIndexPushesTheSignRight) {
  ceq_ptr root = root_with(10, 12);
  ceq* t = root->child;
  lay_out(t);
  EXPECT_EQ(kid(t, 1)->box.left, 0);
  EXPECT_EQ(kid(t, 2)->box.left, 2);  // trunc(10 - 7.25)
}

TEST_F(RadicalTest, TailWidensWithTheTemplatesHeightAndSettlesAtOnce) {
  ceq_ptr low = root_with(2, 12);
  lay_out(low->child);
  ceq_ptr tall = root_with(2, 30);
  ceq* t = tall->child;
  lay_out(t);
  const int32_t first = kid(t, 1)->box.left;
  EXPECT_GT(first, kid(low->child, 1)->box.left);
  // Laid out again (children back at the origin), nothing moves.
  reshape(t, 2, 30);
  kid(t, 2)->box.set(0, 0, kid(t, 2)->box.width(), kid(t, 2)->box.height());
  lay_out(t);
  EXPECT_EQ(kid(t, 1)->box.left, first);
}

TEST_F(RadicalTest, TallRadicandRaisesTheIndexAsFarAsTheMiddleOfTheSign) {
  spacing_number(77, 5);  // the tail end's top at 35 % of the sign
  // The index's ink bottom over the sign's middle (positive: below it).
  auto below_middle = [](ceq* t) {
    const ceq* sign = kid(t, 2);
    return kid(t, 1)->box.top + kid(t, 1)->extent.bottom - (sign->box.top + sign->box.height() / 2);
  };
  ceq_ptr low = root_with(2, 15);  // up to 1.3 em: the plain gap above the tail end
  lay_out(low->child);
  const ceq* sign = kid(low->child, 2);
  const int32_t tail_top = sign->box.top + static_cast<int32_t>(static_cast<float>(sign->box.height()) * 0.65f);
  EXPECT_NEAR(tail_top - (kid(low->child, 1)->box.top + kid(low->child, 1)->extent.bottom), 2, 1);
  // 2 em: the gap x (1 + (2 - 1) x 2) would lift the index past the middle.
  // 4 em: far past it. Both stop at the middle.
  for (int32_t height : {24, 48}) {
    ceq_ptr tall = root_with(2, height);
    lay_out(tall->child);
    EXPECT_NEAR(below_middle(tall->child), 0, 1) << height;
  }
}

TEST_F(RadicalTest, RightToLeftIndexSitsInTheTailAtTheRight) {
  ceq_ptr root = in_box(ctempl_rroot_of::make_node());
  ceq* t = root->child;
  reshape(t, 2, 12);
  lay_out(t);
  const ceq* sign = kid(t, 2);
  EXPECT_EQ(sign->box.left, 0);
  EXPECT_EQ(kid(t, 1)->box.left, static_cast<int32_t>(static_cast<float>(sign->box.width()) - 7.25f));
  EXPECT_EQ(t->baseline, kid(t, 0)->box.top + kid(t, 0)->baseline);
}

TEST_F(RadicalTest, BottomAlignmentCountsFromTheRadicandsTop) {
  ceq_ptr root = in_box(ctempl_sqrt::make_node());
  ceq* t = root->child;
  static_cast<cinfo_align*>(t->info)->align = 2;
  shape(kid(t, 0), 10, 12, 9, 0, 12);
  lay_out(t);
  const ceq* r = kid(t, 0);
  // The radicand's own baseline, in template coordinates (its top counted once).
  EXPECT_EQ(t->baseline, r->box.top + r->baseline);
}

}  // namespace
}  // namespace tframe
