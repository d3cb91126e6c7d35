// The screen render on recording images: what is kept, copied from the
// previous picture or drawn in full, the display options, and the images'
// life through resizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/cunit.h"
#include "core/services/user_settings.h"
#include "tests/renderer/draw_fixture.h"

namespace vq::test {
namespace {

struct screen : draw_test {
  void SetUp() override {
    draw_test::SetUp();
    r.set_editor(&doc);
    r.view().visible = myrect(0, 0, 120, 50);
    scroll(-5, -5);  // the equation at (5, 5), inside the picture
    ASSERT_TRUE(r.resize_images());
  }
  void scroll(int32_t x, int32_t y) { doc.scroll_origin = mypoint(x, y); }
  platform::recording_dc& current() { return *dynamic_cast<platform::recording_dc*>(r.current_image()); }
  // Renders and answers the calls made on the current image.
  std::vector<std::string> render() {
    current().clear();
    r.render();
    return current().record_texts();
  }
  static void clear_upward(ceq* n) {
    for (; n; n = n->parent) n->set_flags(ceq_flag_drawn, false);
  }

  ceqn_draw r{[](int32_t, int32_t) -> std::unique_ptr<platform::dc> {
    return std::make_unique<platform::recording_dc>();
  }};
};

TEST_F(screen, UnchangedRerenderDrawsNothing) {
  const auto first = render();
  EXPECT_EQ(count(first, "text_out"), 3);
  EXPECT_EQ(doc.layout_zoom, 100);
  EXPECT_EQ(r.view().last_rendered.right, 120);
  const auto second = render();
  EXPECT_EQ(count(second, "text_out"), 0);
  EXPECT_EQ(count(second, "bit_blt"), 0);
  // Only the area outside the kept equation is cleared.
  for (const std::string& c : second) {
    if (c.rfind("fill_region", 0) == 0) EXPECT_EQ(c.find(" 5 5 106 46"), std::string::npos) << c;
  }
}

TEST_F(screen, ScrollCopiesUnchangedNodesFromThePreviousPicture) {
  render();
  scroll(-8, -5);  // three pixels to the right
  const auto calls = render();
  EXPECT_EQ(count(calls, "text_out"), 0);
  ASSERT_EQ(count(calls, "bit_blt"), 1);
  // The root's extent and the ink on its right and bottom edges.
  EXPECT_TRUE(has(calls, "bit_blt 8 5 101 41 5 5")) << ::testing::PrintToString(calls);
}

// Pixels are left in place only for a node strictly inside the last
// picture: one touching an edge (here the root, flush with each edge in
// turn) is copied again, its subtree with it, though nothing moved.
TEST_F(screen, NodesTouchingThePictureEdgeAreCopiedNotLeft) {
  const struct {
    int32_t x, y;
  } origins[] = {{0, -5}, {-5, 0}, {-20, -5}, {-5, -10}};
  for (const auto& o : origins) {
    SCOPED_TRACE(testing::Message() << o.x << "," << o.y);
    scroll(o.x, o.y);
    render();
    const auto calls = render();
    EXPECT_EQ(count(calls, "text_out"), 0);
    EXPECT_EQ(count(calls, "bit_blt"), 1) << ::testing::PrintToString(calls);
  }
}

TEST_F(screen, NodesCutByThePictureEdgeAreDrawnWhenTheyComeIntoView) {
  scroll(-55, -5);  // 'c' at 115..125 is cut by the right edge (120)
  render();
  scroll(-45, -5);  // ten pixels to the left: its cut-off part comes into view
  const auto calls = render();
  EXPECT_EQ(count(calls, "bit_blt"), 2);  // 'a' and the template
  const auto t = texts(current());
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NE(t[0].find("'c'"), std::string::npos);
}

TEST_F(screen, ZoomChangeRedrawsEverything) {
  render();
  doc.zoom = 200;  // boxes kept for the test; only the zoom differs
  scroll(-8, -5);
  const auto calls = render();
  EXPECT_EQ(count(calls, "text_out"), 3);
  EXPECT_EQ(count(calls, "bit_blt"), 0);
  EXPECT_EQ(doc.layout_zoom, 200);
}

TEST_F(screen, ChangedNodeAloneIsRedrawn) {
  render();
  clear_upward(b);  // editing clears the node and its ancestors
  const auto t = (render(), texts(current()));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NE(t[0].find("'b'"), std::string::npos);
}

TEST_F(screen, NestingLevelDrawsEveryNodeEachTime) {
  get_user_settings().SNestingLevel = 1;
  render();
  const auto calls = render();
  EXPECT_EQ(count(calls, "text_out"), 3);
  // Grey panels for the root and the slot; the current box is lighter.
  doc.cur_box = slot;
  const auto again = render();
  EXPECT_TRUE(has(again, "fill_rect 5 5 105 45 0 12632256")) << ::testing::PrintToString(again);
  EXPECT_TRUE(has(again, "fill_rect 20 10 60 40 0 14803425"));
}

TEST_F(screen, DocumentBackgroundSuspendsReuse) {
  doc.background_color = 2;
  render();
  const auto calls = render();
  EXPECT_TRUE(has(calls, "fill_rect 5 5 125 55 0 255"));
  EXPECT_EQ(count(calls, "text_out"), 3);
}

TEST_F(screen, NudgedNodeDrawsDisplacedWithItsOutlines) {
  get_user_settings().SNudgedParts = 1;
  templ->nudge = mypoint(320, 0);  // 10 device units
  render();
  const auto t = texts(current());
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].substr(0, 3), "30 ");  // 5 + 10 + 5 + 10
  const auto calls = current().record_texts();
  EXPECT_TRUE(has(calls, "select_pen 1 0 16711935"));  // dotted magenta: where it was
  EXPECT_TRUE(has(calls, "select_pen 0 1 16711935"));  // solid: where it is
  EXPECT_TRUE(has(calls, "move_to 15 5"));
  EXPECT_TRUE(has(calls, "move_to 25 5"));
  EXPECT_EQ(templ->box.left, 10);
  EXPECT_EQ(templ->drawn_box.left, 20);  // the displaced place, with no nudge
  EXPECT_EQ(templ->drawn_nudge.x, 0);
}

TEST_F(screen, OverlaysFollowTheOptions) {
  user_settings& s = get_user_settings();
  s.SBound = 1;
  s.SBaseLine = 1;
  s.SMCenterLine = 1;
  const auto calls = render();
  EXPECT_TRUE(has(calls, "select_pen 0 1 16711680"));  // the root's bounds: solid blue
  EXPECT_EQ(count(calls, "select_pen 1 0 16711680"), 5);  // dotted for a, template, slot, b, c
  // Baselines of the two boxes only: red, solid for the root.
  EXPECT_EQ(count(calls, "select_pen 0 1 255"), 1);
  EXPECT_EQ(count(calls, "select_pen 1 0 255"), 1);
  EXPECT_TRUE(has(calls, "move_to 5 35"));  // root top 5 + baseline 30
  // The centre line for the root only, green.
  EXPECT_EQ(count(calls, "select_pen 0 1 3655735"), 1);
  EXPECT_TRUE(has(calls, "move_to 5 25"));
  // Skipped nodes get no overlay.
  EXPECT_EQ(count(render(), "select_pen"), 0);
}

TEST_F(screen, MaxWidthMarginFromTheSpacingParameter) {
  r.view().max_width_margin = true;
  doc.get_spacing(117) = cunit(cunit::points, 20.0f);  // 20 device units at 100 %
  const auto calls = render();
  EXPECT_TRUE(has(calls, "select_pen 0 2 255"));
  EXPECT_TRUE(has(calls, "move_to 25 5"));  // from the equation's left edge (5)
  EXPECT_TRUE(has(calls, "line_to 25 53"));  // down to the view's bottom (55) less 2
  doc.get_spacing(117) = cunit(cunit::points, 0.0f);
  clear_upward(root);
  EXPECT_FALSE(has(render(), "select_pen 0 2 255"));
}

TEST_F(screen, ResizeKeepsTheSharedPartAndFailureStopsDrawing) {
  render();
  r.view().visible = myrect(0, 0, 200, 30);
  ASSERT_TRUE(r.resize_images());
  const auto calls = current().record_texts();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "fill_rect 0 0 200 30 0 16777215");
  EXPECT_EQ(calls[1], "bit_blt 0 0 120 30 0 0");

  ceqn_draw failing([](int32_t, int32_t) -> std::unique_ptr<platform::dc> { return nullptr; });
  failing.set_editor(&doc);
  failing.view().visible = myrect(0, 0, 50, 50);
  EXPECT_FALSE(failing.resize_images());
  EXPECT_FALSE(failing.valid());
  failing.render();
  EXPECT_EQ(doc.layout_zoom, 100);
  r.view().visible = myrect(0, 0, 0, 0);
  EXPECT_FALSE(r.resize_images());
  EXPECT_EQ(r.current_image(), nullptr);
}

}  // namespace
}  // namespace vq::test
