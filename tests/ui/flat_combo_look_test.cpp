// The flat combo boxes: the hover steps, the frames of their looks on pixels,
// and the zoom box's drop-down height.
#include <gtest/gtest.h>

#include "platform/dc/cairo_dc.h"
#include "ui/bars/flat_combo_look.h"
#include "ui/controls/CSeparatorComboBox.h"

namespace {

using vq::platform::rgb;

TEST(FlatCombo, HoverSteps) {
  flat_combo_state s;
  hover_step_result r = hover_step(s, true);  // the mouse comes in
  EXPECT_EQ(r.draw, combo_look::raised);
  EXPECT_TRUE(r.keep_timer);
  r = hover_step(s, true);  // nothing changes while it stays
  EXPECT_FALSE(r.draw);
  EXPECT_TRUE(r.keep_timer);
  s.pressed = true;
  r = hover_step(s, true);
  EXPECT_EQ(r.draw, combo_look::pressed);
  EXPECT_FALSE(r.keep_timer);
  s.pressed = false;
  hover_step(s, true);
  r = hover_step(s, false);  // it leaves: flat again, the timer stops
  EXPECT_EQ(r.draw, combo_look::flat);
  EXPECT_FALSE(r.keep_timer);
  s.focused = true;
  r = hover_step(s, false);  // the focus keeps it raised
  EXPECT_EQ(r.draw, combo_look::raised);
}

TEST(FlatCombo, LooksOnPixels) {
  const flat_combo_colors c{rgb(255, 255, 255), rgb(128, 128, 128), rgb(212, 208, 200)};
  const auto draw = [&](combo_look look, bool enabled) {
    auto dc = std::make_unique<vq::platform::cairo_dc>(60, 20);
    dc->fill_rect({0, 0, 60, 20}, vq::platform::solid_brush(rgb(1, 2, 3)));
    draw_combo_look(*dc, {0, 0, 60, 20}, 16, look, c, c.shadow, c.highlight, enabled);
    return dc;
  };
  // The button spans x 42..58, y 2..18 inside the frames; its edge grows a pixel up and down.
  const auto raised = draw(combo_look::raised, true);
  EXPECT_EQ(raised->pixel(0, 0), c.shadow);      // outer frame: sunk
  EXPECT_EQ(raised->pixel(59, 19), c.highlight);
  EXPECT_EQ(raised->pixel(1, 10), c.face);       // the face inside it
  EXPECT_EQ(raised->pixel(42, 1), c.highlight);  // raised button: light top-left
  EXPECT_EQ(raised->pixel(57, 10), c.shadow);    // dark bottom-right
  const auto flat = draw(combo_look::flat, true);
  EXPECT_EQ(flat->pixel(57, 10), c.highlight);
  EXPECT_EQ(flat->pixel(41, 10), c.highlight);  // and once more a pixel to the left
  const auto pressed = draw(combo_look::pressed, true);
  EXPECT_EQ(pressed->pixel(43, 2), c.shadow);  // dark top-left, moved by one
  const auto disabled = draw(combo_look::raised, false);
  EXPECT_EQ(disabled->pixel(1, 10), c.highlight);  // a disabled box's inner frame
  EXPECT_EQ(disabled->pixel(57, 10), c.face);  // and no raised button edge
}

TEST(FlatCombo, ZoomBoxDropDown) {
  EXPECT_EQ(status_combo_drop_height(1, 15, 500, 520, 1000), 4 * 15);  // two rows plus two
  EXPECT_EQ(status_combo_drop_height(10, 15, 500, 520, 1000), 12 * 15);
  // Near the screen's bottom: what fits above, in whole rows.
  EXPECT_EQ(status_combo_drop_height(10, 15, 100, 990, 1000), 6 * 15);
}

TEST(SeparatorCombo, LinesUnderTheChosenItems) {
  EXPECT_EQ(separator_items({1}, 4), std::vector<int>{1});
  EXPECT_EQ(separator_items({-1}, 4), std::vector<int>{2});  // under the second-to-last
  EXPECT_EQ(separator_items({3, 1}, 4), std::vector<int>{1});  // none under the last item
  EXPECT_TRUE(separator_items({1}, 2).empty());
}

}  // namespace
