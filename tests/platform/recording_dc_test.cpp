/*
 * Checks that recording_dc turns drawing and selection calls into records of an operation and its
 * numbers, while keeping the state a device context has, such as pen, font, modes and clip region.
 * The tests make calls and compare record_texts, the printed records, with exact strings, so both
 * order and number layout matter. Guard objects undo a selection or mode change when their block
 * ends, and restored pens, brushes and fonts show up as records of their own.
 */
#include "platform/dc/recording_dc.h"

#include <gtest/gtest.h>

#include "platform/fonts/fake_font_engine.h"

namespace vq::platform {
namespace {

using texts = std::vector<std::string>;

TEST(RecordingDc, RecordsDrawingCallsInOrder) {
  recording_dc d;
  d.move_to(1, 2);
  d.line_to(10, 20);
  const ipoint pts[] = {{0, 0}, {5, 0}, {5, 5}};
  d.polygon(pts);
  d.fill_rect({0, 0, 4, 3}, solid_brush(rgb(255, 0, 0)));
  d.ellipse({1, 1, 9, 9});
  d.arc({0, 0, 10, 10}, {10, 5}, {0, 5});
  // fill_rect prints the rectangle, then brush style and colour. Red sits in the low byte, so
  // rgb(255, 0, 0) prints as 255.
  EXPECT_EQ(d.record_texts(),
            (texts{"move_to 1 2", "line_to 10 20", "polygon 0 0 5 0 5 5", "fill_rect 0 0 4 3 0 255",
                   "ellipse 1 1 9 9", "arc 0 0 10 10 10 5 0 5"}));
  // Still the end of line_to: the shapes drawn after it do not move the position.
  EXPECT_EQ(d.current_position(), (ipoint{10, 20}));
}

TEST(RecordingDc, SelectionsRestoreThePreviousObjects) {
  recording_dc d;
  const pen before = d.current_pen();
  {
    selected_pen p(d, dotted_pen(rgb(255, 0, 255)));
    selected_brush b(d, hollow_brush());
    EXPECT_EQ(d.current_pen(), dotted_pen(rgb(255, 0, 255)));
    EXPECT_EQ(d.current_brush().style, brush_style::hollow);
  }
  EXPECT_EQ(d.current_pen(), before);
  EXPECT_EQ(d.current_brush(), brush{});
  // The guards end in reverse order, so the brush comes back before the pen. The pen colour is 255
  // + 255 * 65536 = 16711935.
  EXPECT_EQ(d.record_texts(),
            (texts{"select_pen 1 0 16711935", "select_brush 1 0", "select_brush 0 16777215",
                   "select_pen 0 0 0"}));
}

TEST(RecordingDc, FontSelectionAndTextOut) {
  fake_font_engine fonts;
  recording_dc d;
  d.text_out(0, 0, "A");  // recorded, but nothing can be written without a font
  {
    selected_font f(d, fonts.create_font({"VQFake", 1000, 0, 700, true}));
    ASSERT_TRUE(d.get_text_metrics().has_value());
    EXPECT_EQ(d.get_text_metrics()->ascent, 800);
    EXPECT_EQ(d.get_glyph_metrics('A')->cell_inc_x, 500);
    d.text_out(3, 4, "A");
    // Recorded as a single character code, 0x82 * 256 + 0xA0 = 33440.
    d.text_out(5, 6, "\x82\xA0");  // one double-byte code, lead byte first
  }
  EXPECT_FALSE(d.current_font());
  EXPECT_EQ(d.record_texts(),
            (texts{"text_out 0 0 65 'A'", "select_font 1000 0 700 1 0 'VQFake'", "text_out 3 4 65 'A'",
                   "text_out 5 6 33440 '\\x82\\xA0'", "select_font"}));
}

TEST(RecordingDc, ModesOriginsAndPaths) {
  recording_dc d;
  {
    saved_dc_modes keep(d);
    d.set_mix_mode(mix_mode::not_xor);
    d.set_bk_mode(background_mode::transparent);
    d.set_text_color(rgb(0, 0, 255));
    EXPECT_EQ(d.mix(), mix_mode::not_xor);
  }
  EXPECT_EQ(d.mix(), mix_mode::copy);
  EXPECT_EQ(d.bk_mode(), background_mode::opaque);
  EXPECT_EQ(d.text_color(), 0u);

  d.set_window_origin({10, 20});
  d.set_viewport_origin({1, 2});
  // The window origin is subtracted and the viewport origin added: 10 - 10 + 1 = 1 and 20 - 20 + 2
  // = 2.
  EXPECT_EQ(d.to_device({10, 20}), (ipoint{1, 2}));

  // Drops earlier records, so the list below can start with begin_path.
  d.clear();
  d.begin_path();
  EXPECT_TRUE(d.in_path());
  d.move_to(0, 0);
  d.line_to(4, 0);
  d.end_path();
  d.stroke_and_fill_path();
  d.set_drawing_metafile(true);
  EXPECT_TRUE(d.is_drawing_metafile());
  EXPECT_EQ(d.record_texts(), (texts{"begin_path", "move_to 0 0", "line_to 4 0", "end_path",
                                     "stroke_and_fill_path", "set_metafile 1"}));
}

TEST(RecordingDc, RegionsAndBlitsAreRecorded) {
  recording_dc d, source;
  region r(irect{0, 0, 2, 2});
  d.fill_region(r, solid_brush(0));
  d.select_clip_region(&r);
  ASSERT_TRUE(d.clip_region().has_value());
  // A null region lifts the clipping and is recorded as select_clip without numbers.
  d.select_clip_region(nullptr);
  EXPECT_FALSE(d.clip_region().has_value());
  EXPECT_TRUE(d.bit_blt(1, 2, 3, 4, source, 5, 6));
  EXPECT_EQ(d.records().back(), (dc_record{dc_op::bit_blt, {1, 2, 3, 4, 5, 6}, {}}));
  // Unlike fill_rect, the brush style and colour come first here, then the rectangle.
  EXPECT_EQ(d.record_texts()[0], "fill_region 0 0 0 0 2 2");
  EXPECT_EQ(d.record_texts()[1], "select_clip 0 0 2 2");
  EXPECT_EQ(d.record_texts()[2], "select_clip");
}

}  // namespace
}  // namespace vq::platform
