#include <gtest/gtest.h>

#include "core/base/myfont.h"
#include "core/base/myrect.h"
#include "editor/ceqn_draw.h"
#include "platform/dc/recording_dc.h"
#include "tests/elements/element_fixture.h"

namespace {

using vq::platform::dc_op;
using vq::platform::dc_record;

std::vector<dc_record> of(const vq::platform::recording_dc& dc, dc_op op) {
  std::vector<dc_record> out;
  for (const auto& r : dc.records())
    if (r.op == op) out.push_back(r);
  return out;
}

}  // namespace

TEST_F(ElementTest, DrawCharPutsTheOriginOnTheBaselineAndRestoresTheFont) {
  myfont f("VQTimes", myfont::face_bold | myfont::face_italic, 24.0f);  // device units
  vq::platform::recording_dc dc;
  ceqn_draw::draw_char(dc, f, 30, 40, 0x141);  // the low byte is written
  const auto texts = of(dc, dc_op::text_out);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].args[0], 30);
  EXPECT_EQ(texts[0].args[1], 40 - 18);  // ascent 750 / 1000 of 24
  EXPECT_EQ(texts[0].text, "A");
  const auto fonts = of(dc, dc_op::select_font);
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].args[0], 24);   // em height
  EXPECT_EQ(fonts[0].args[2], 700);  // bold
  EXPECT_EQ(fonts[0].args[3], 1);    // italic
  EXPECT_TRUE(fonts[1].text.empty());  // the previous (no) font back
}

TEST_F(ElementTest, DrawWideCharWritesBothBytes) {
  myfont f("VQTimes", 0, 12.0f);
  vq::platform::recording_dc dc;
  ceqn_draw::draw_dbcs_char(dc, f, 0, 20, 0x825C);
  const auto texts = of(dc, dc_op::text_out);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, std::string("\x82\x5C", 2));
}

TEST_F(ElementTest, DrawCharInRectStretchesHeightAndWidthApart) {
  glyph('-', 500, 0, 500, 250, 500);  // black box 6 x 3 at 12
  install_fonts();
  myfont f("VQTimes", 0, 12.0f);
  vq::platform::recording_dc dc;
  ceqn_draw::draw_char_in_rect(dc, f, myrect(10, 20, 34, 26), '-');  // 24 x 6: x4 wide, x2 high
  const auto fonts = of(dc, dc_op::select_font);
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0].args[0], 24);  // height 12 x 2
  EXPECT_EQ(fonts[0].args[1], 24);  // average width 6 x 4
  const auto texts = of(dc, dc_op::text_out);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].args[0], 10);  // ink left at the rectangle's left
  // Ink top at the rectangle's top: cell top = 20 - (ascent 18 - ink top 12).
  EXPECT_EQ(texts[0].args[1], 14);

  vq::platform::recording_dc none;
  ceqn_draw::draw_char_in_rect(none, f, myrect(10, 20, 10, 26), '-');
  EXPECT_TRUE(none.records().empty());
}

// A glyph whose ink starts right of its origin: the origin is corrected by
// the stretched bearing so that the ink, not the origin, starts at the
// rectangle's left. '=' has its ink 3..6 of 6 at 12 (bearing 3, box 3 x 3);
// into 12 x 6 it is stretched x4 wide, so the bearing becomes 12.
TEST_F(ElementTest, DrawCharInRectPutsTheInkNotTheOriginAtTheLeft) {
  glyph('=', 500, 250, 500, 250, 500);
  install_fonts();
  myfont f("VQTimes", 0, 12.0f);
  vq::platform::recording_dc dc;
  ceqn_draw::draw_char_in_rect(dc, f, myrect(10, 20, 22, 26), '=');
  const auto texts = of(dc, dc_op::text_out);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].args[0], 10 - 12);
  EXPECT_EQ(texts[0].args[1], 14);
}

TEST_F(ElementTest, OutlineNudgedIsMagentaDottedOrSolid) {
  vq::platform::recording_dc dc;
  const myrect box(100, 200, 110, 220);
  ceqn_draw::outline_nudged(&dc, box, myrect(1, 2, 5, 9), nullptr, false);
  ceqn_draw::outline_nudged(&dc, box, myrect(0, 0, 8, 1), nullptr, true);
  const auto pens = of(dc, dc_op::select_pen);
  ASSERT_EQ(pens.size(), 4u);  // each selects its pen and the previous one back
  EXPECT_EQ(pens[0].args[0], 1);  // dotted
  EXPECT_EQ(pens[0].args[2], static_cast<int64_t>(vq::platform::rgb(255, 0, 255)));
  EXPECT_EQ(pens[2].args[0], 0);  // solid
  const auto lines = of(dc, dc_op::polyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<int64_t>{101, 202, 105, 202, 105, 209, 101, 209, 101, 202}));

  vq::platform::recording_dc tiny;
  ceqn_draw::outline_nudged(&tiny, box, myrect(0, 0, 1, 1), nullptr, true);
  ceqn_draw::outline_nudged(nullptr, box, myrect(0, 0, 9, 9), nullptr, true);
  EXPECT_TRUE(tiny.records().empty());
}
