/*
 * Checks the measures of the arrowheads, their presets and spin steps, the lists of spaces, and
 * the preview that draws a head. The five measures travel together as arrow_head_values in the
 * order height, peak, center, thickness, scale, and the brace lists below rely on that order. They
 * are looked up by preset or read from a glyph, moved by one spin step, and handed to
 * draw_arrow_preview, whose result is checked as recorded operations and as pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/core/dialogs/style/arrow_preview_drawing.h"
#include "app/core/dialogs/style/shape_values.h"
#include "core/model/ceqn_table.h"
#include "core/services/space_kinds.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/recording_dc.h"

namespace vq::test {
namespace {

TEST(ShapeValues, PresetsHoldTheMeasuresOfTheirNames) {
  struct preset {
    const char* name;
    arrow_head_values v;
  };
  const preset presets[] = {
      {"Stealth Small", {60, 80, 55, 8, 28}},    {"Stealth Medium", {80, 100, 65, 8, 28}},
      {"Stealth Large", {100, 80, 50, 12, 28}},  {"Triangle Small", {50, 80, 80, 6, 28}},
      {"Triangle Medium", {60, 90, 90, 8, 28}},  {"Triangle Large", {100, 80, 80, 10, 28}},
      {"Diamond 1", {60, 70, 100, 8, 28}},       {"Diamond 2", {60, 40, 80, 8, 28}},
      {"Legacy A", {80, 120, 80, 8, 28}},        {"Legacy B", {96, 76, 58, 12, 36}},
      {"Legacy C", {128, 69, 38, 14, 32}},
  };
  const arrow_head_values document{70, 90, 60, 10, 20};
  EXPECT_EQ(arrow_preset_name(0), "Document Setting");
  EXPECT_EQ(arrow_preset_values(0, document), document);
  for (std::int32_t p = 1; p < k_arrow_preset_count; ++p) {
    // Preset 0 is the document's own head and has no row in the table, so preset p sits at p - 1.
    // The stored outlines are shifted the same way: preset 1 is outline 0.
    const preset& e = presets[p - 1];
    EXPECT_EQ(arrow_preset_name(p), e.name);
    EXPECT_EQ(arrow_preset_values(p, document), e.v) << e.name;
    // The stored left outline is the one the five values build.
    ceqn_glyph built;
    built.make_left_head(e.v.height, e.v.peak, e.v.center, e.v.thickness, e.v.scale);
    // The walk is as long as the built outline, so the stored one must hold at least as many
    // points.
    EXPECT_TRUE(std::equal(built.points.begin(), built.points.end(),
                           ceqn_table::get_preset_left_arrowhead(p - 1).points.begin(),
                           [](const mypoint& a, const mypoint& b) { return a.equals_point(b); }))
        << e.name;
  }
}

TEST(ShapeValues, DocumentHeadMeasures) {
  const ceqn_glyph& head = ceqn_table::get_default_left_arrowhead();
  EXPECT_EQ(measures_of(head), (arrow_head_values{80, 120, 80, 14, 33}));
  EXPECT_EQ(refill_measures_of(head), (arrow_head_values{80, 120, 80, 14, 33}));
  EXPECT_EQ(refill_measures_of(ceqn_glyph()), (arrow_head_values{0, 0, 0, 0, 0}));
  // Peak, center and thickness are raised to their floors (-4 to 0, 0 to 1, 1 to 2); height and
  // scale are cut to their ceilings (500 to 122, 90 to 50).
  EXPECT_EQ(clamped_to_spins({500, -4, 0, 1, 90}), (arrow_head_values{122, 0, 1, 2, 50}));
}

TEST(ShapeValues, SpinSteps) {
  // Height and thickness are both 60, and the thickness may not pass the height, so neither can
  // step past the other. Stepping apart works, by two: 60 becomes 58.
  const arrow_head_values tight{60, 80, 55, 60, 28};
  EXPECT_FALSE(step_arrow_spin(tight, spin_thickness, true));  // above the height
  EXPECT_FALSE(step_arrow_spin(tight, spin_height, false));    // below the thickness
  EXPECT_EQ(step_arrow_spin(tight, spin_thickness, false), 58);
  const arrow_head_values tall{120, 140, 1, 8, 28};
  EXPECT_EQ(step_arrow_spin(tall, spin_height, true), 122);
  EXPECT_FALSE(step_arrow_spin({122, 140, 1, 8, 28}, spin_height, true));
  EXPECT_FALSE(step_arrow_spin(tall, spin_peak, true));
  EXPECT_FALSE(step_arrow_spin(tall, spin_center, false));
  EXPECT_EQ(step_arrow_spin(tall, spin_center, true), 2);
  // The scale's up arrow lowers the divisor.
  EXPECT_EQ(step_arrow_spin(tall, spin_scale, true), 27);
  EXPECT_EQ(step_arrow_spin(tall, spin_scale, false), 29);
  EXPECT_FALSE(step_arrow_spin({60, 80, 55, 8, 1}, spin_scale, true));
  EXPECT_FALSE(step_arrow_spin({60, 80, 55, 8, 50}, spin_scale, false));
  EXPECT_EQ(spin_value_text(spin_scale, 28), "1/28");
  EXPECT_EQ(spin_value_text(spin_height, 60), "60");
  EXPECT_EQ(value_label_of(1102), 1167);
  EXPECT_EQ(value_label_of(1165), 1171);
  EXPECT_EQ(value_label_of(1), -1);
}

TEST(ShapeValues, SpaceListsNameTheirCodes) {
  EXPECT_EQ(k_space_width_entries[space_code_to_index(5)], std::string("Space char of the font"));
  EXPECT_EQ(k_space_width_entries[space_code_to_index(6)], std::string("Full Em Space"));
  EXPECT_EQ(k_space_width_entries[space_code_to_index(1)], std::string("1 pt"));
  // Codes 5 and 27 lead to the same entry, so a code turned into a position cannot always be
  // recovered from it.
  EXPECT_EQ(k_space_width_entries[space_code_to_index(27)], std::string("Space char of the font"));
  EXPECT_EQ(space_index_to_code(28), 22);  // "5 q"
}

TEST(ArrowPreview, DrawsTheMeasuresOnePixelAUnit) {
  vq::platform::recording_dc nothing;
  draw_arrow_preview(nothing, 160, 140, {-1, 0, 0, 0, 1});
  EXPECT_TRUE(nothing.records().empty());
  vq::platform::recording_dc dc;
  draw_arrow_preview(dc, 160, 140, {60, 80, 55, 8, 28});
  const auto polygon = std::find_if(dc.records().begin(), dc.records().end(),
                                    [](const vq::platform::dc_record& r) { return r.op == vq::platform::dc_op::polygon; });
  ASSERT_NE(polygon, dc.records().end());
  // The points follow from the measures: the tip is at (0, 30), half the height of 60; the barbs
  // end at x = 80, the peak, at y = 0 and 60; the inner corners lie at x = 55, the center, half
  // the thickness of 8 from the axis, at y = 26 and 34.
  EXPECT_EQ(polygon->args, (std::vector<std::int64_t>{55, 34, 80, 60, 0, 30, 80, 0, 55, 26}));
  // On pixels: the head, the shaft to the right edge, the axis to x = 140, the frame
  // round the head and the red marks, all at the measures' own size.
  vq::platform::cairo_dc picture(160, 140);
  picture.fill_rect({0, 0, 160, 140}, vq::platform::solid_brush(vq::platform::rgb(255, 255, 255)));
  draw_arrow_preview(picture, 160, 140, {60, 80, 55, 8, 28});
  const auto at = [&](std::int32_t x, std::int32_t y) { return picture.pixel(x, y).value_or(0); };
  EXPECT_EQ(at(20, 30), vq::platform::rgb(0, 0, 255));   // the axis over the head
  EXPECT_EQ(at(139, 30), vq::platform::rgb(0, 0, 255));
  EXPECT_EQ(at(141, 30), vq::platform::rgb(58, 58, 58));  // past the axis: the shaft
  // The shaft is 8 thick round y = 30, from 26 to 34, so row 27 is on it and row 35 is not.
  EXPECT_EQ(at(159, 27), vq::platform::rgb(58, 58, 58));
  EXPECT_EQ(at(159, 35), vq::platform::rgb(255, 255, 255));
  // The head's upper edge runs from (0, 30) to (80, 0) and passes x = 40 at y = 15, so y = 24 lies
  // inside the head and still clear of the axis.
  EXPECT_EQ(at(40, 24), vq::platform::rgb(58, 58, 58));   // inside the head
  EXPECT_EQ(at(80, 10), vq::platform::rgb(170, 170, 170));  // the frame's right side
  EXPECT_EQ(at(54, 33), vq::platform::rgb(255, 0, 0));     // a mark round (55, 34)
  EXPECT_EQ(at(82, 10), vq::platform::rgb(255, 255, 255));
}

}  // namespace
}  // namespace vq::test
