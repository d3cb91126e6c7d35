// Frames of controls and palette items on a recording device context; picture margins.
#include <algorithm>

#include "app/core/context/app_context.h"
#include "app/core/shared/frame_drawing.h"
#include "platform/dc/recording_dc.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using FrameDrawing = AppCoreTest;

std::size_t count_prefix(const std::vector<std::string>& calls, const std::string& prefix) {
  return std::size_t(std::count_if(calls.begin(), calls.end(),
                                   [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

TEST_F(FrameDrawing, SunkenRaisedAndHoverFrames) {
  vq::platform::recording_dc dc;
  const vq::platform::irect r{10, 20, 50, 40};
  draw_sunken_frame(dc, r);
  std::vector<std::string> calls = dc.record_texts();
  EXPECT_EQ(count_prefix(calls, "line_to"), 4u);
  EXPECT_EQ(count_prefix(calls, "move_to 10 40"), 1u);  // up the left edge first
  dc.clear();
  draw_raised_frame(dc, r, color_btn_face);
  EXPECT_EQ(count_prefix(dc.record_texts(), "line_to"), 8u);  // two pixels each side
  dc.clear();
  draw_hover_frame(dc, r);
  calls = dc.record_texts();
  EXPECT_EQ(count_prefix(calls, "move_to"), 4u);
  EXPECT_EQ(count_prefix(calls, "move_to 11 21"), 1u);  // one pixel inside
  EXPECT_EQ(count_prefix(calls, "move_to 8 18"), 1u);   // two pixels outside
  EXPECT_EQ(dc.current_pen(), vq::platform::pen{});     // the old pen is back
}

TEST_F(FrameDrawing, MarginsFollowTheActiveDocument) {
  EXPECT_EQ(get_picture_margins(12.0f, 100).width(), 0);
  CVelmorantDoc& doc = new_document();
  doc.zoom = 100;
  doc.get_spacing(57) = cunit(2, 4.0f);   // left: 4 pt
  doc.get_spacing(58) = cunit(2, 6.0f);   // right
  doc.get_spacing(59) = cunit(2, 1.0f);   // top
  doc.get_spacing(60) = cunit(2, 2.5f);   // bottom
  get_app_context().active_document = &doc;
  const myrect m = get_picture_margins(12.0f, 200);
  EXPECT_EQ(m.left, 8);
  EXPECT_EQ(m.right, 12);
  EXPECT_EQ(m.top, 2);
  EXPECT_EQ(m.bottom, 5);
  // The picture's zoom alone scales them: a document viewed at 300 % has the same.
  doc.zoom = 300;
  const myrect viewed = get_picture_margins(12.0f, 200);
  EXPECT_EQ(viewed.left, 8);
  EXPECT_EQ(viewed.right, 12);
  EXPECT_EQ(viewed.top, 2);
  EXPECT_EQ(viewed.bottom, 5);
}

}  // namespace
