// The plain walk: children after their parent in their parent box's
// coordinates, nudges, culling, backgrounds, the unchanged flag and the
// remembered place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "glyphs/cvariable_box.h"
#include "tests/renderer/draw_fixture.h"

namespace vq::test {
namespace {

using walk = draw_test;

struct walk_run {
  platform::recording_dc dc;
  ceqn_draw r;
};

TEST_F(walk, DrawsInTreeOrderAtAbsolutePlaces) {
  walk_run w;
  w.r.set_editor(&doc);
  w.r.draw_equation(&w.dc, root);
  const std::vector<std::string> at_origin = texts(w.dc);
  ASSERT_EQ(at_origin.size(), 3u);
  EXPECT_EQ(at_origin[0].substr(0, 2), "0 ");
  EXPECT_EQ(at_origin[1].substr(0, 3), "15 ");  // template 10 + slot 5 + 0
  EXPECT_EQ(at_origin[2].substr(0, 3), "60 ");
  EXPECT_NE(at_origin[1].find("'b'"), std::string::npos);

  // draw_into puts the equation at the rectangle's top-left.
  walk_run moved;
  moved.r.set_editor(&doc);
  moved.r.draw_into(&moved.dc, myrect(7, 9, 300, 300));
  const std::vector<std::string> shifted = texts(moved.dc);
  ASSERT_EQ(shifted.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::sscanf(at_origin[i].c_str(), "%d %d", &x0, &y0);
    std::sscanf(shifted[i].c_str(), "%d %d", &x1, &y1);
    EXPECT_EQ(x1 - x0, 7);
    EXPECT_EQ(y1 - y0, 9);
  }
  // The caller's viewport origin is handed back.
  EXPECT_EQ(moved.dc.viewport_origin(), (platform::ipoint{0, 0}));
}

// The plain walk draws from the viewport origin its caller gave the DC and
// hands both origins back as they were, so that a copy out of the picture
// afterwards reads where the caller drew.
TEST_F(walk, PlainWalkKeepsTheCallersOrigins) {
  walk_run plain, moved;
  plain.r.set_editor(&doc);
  plain.r.draw_node_plain(plain.dc, root, {0, 0}, myrect(-500, -500, 500, 500));
  moved.dc.set_window_origin({2, 3});
  moved.dc.set_viewport_origin({20, 30});
  moved.r.set_editor(&doc);
  moved.r.draw_node_plain(moved.dc, root, {0, 0}, myrect(-500, -500, 500, 500));
  EXPECT_EQ(moved.dc.window_origin(), (platform::ipoint{2, 3}));
  EXPECT_EQ(moved.dc.viewport_origin(), (platform::ipoint{20, 30}));
  const std::vector<std::string> at_origin = texts(plain.dc), shifted = texts(moved.dc);
  ASSERT_EQ(shifted.size(), 3u);
  ASSERT_EQ(at_origin.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::sscanf(at_origin[i].c_str(), "%d %d", &x0, &y0);
    std::sscanf(shifted[i].c_str(), "%d %d", &x1, &y1);
    EXPECT_EQ(x1 - x0, 20);
    EXPECT_EQ(y1 - y0, 30);
  }
}

TEST_F(walk, NudgeMovesTheNodeWithItsChildren) {
  walk_run plain, nudged;
  templ->nudge = mypoint();
  plain.r.set_editor(&doc);
  plain.r.draw_equation(&plain.dc, root);
  templ->nudge = mypoint(320, -96);  // 1/32 pt at 100 %: 10 and -3 + 0.5 -> -2 device units
  nudged.r.set_editor(&doc);
  nudged.r.draw_equation(&nudged.dc, root);
  const auto p = texts(plain.dc), n = texts(nudged.dc);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0], p[0]);
  EXPECT_EQ(n[2], p[2]);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::sscanf(p[1].c_str(), "%d %d", &x0, &y0);
  std::sscanf(n[1].c_str(), "%d %d", &x1, &y1);
  EXPECT_EQ(x1 - x0, 10);
  EXPECT_EQ(y1 - y0, -2);
  // The plain walk leaves the box where it was and remembers the nudge.
  EXPECT_EQ(templ->box.left, 10);
  EXPECT_EQ(templ->drawn_box.left, 10);
  EXPECT_EQ(templ->drawn_nudge.x, 320);
}

// Rounding adds 0.5 and truncates toward zero, as the geometry queries do.
TEST_F(walk, DeviceNudgeRoundsHalfUp) {
  struct row {
    int32_t zoom, nudge, device;
  } rows[] = {{100, 32, 1}, {100, 16, 1}, {100, 15, 0}, {400, 8, 1}, {400, -8, 0}, {1000, -320, -99}, {1000, -336, -104}};
  for (const row& r : rows) {
    templ->nudge = mypoint(r.nudge, r.nudge);
    EXPECT_EQ(ceqn_draw::device_nudge(templ, r.zoom).x, r.device) << r.zoom << " " << r.nudge;
  }
}

TEST_F(walk, ClipSkipsNodesOutsideIt) {
  walk_run w;
  w.r.set_editor(&doc);
  // 'c' lies at 60..70: a clip ending at 59 leaves it out.
  w.r.draw_node_plain(w.dc, root, {0, 0}, myrect(0, 0, 59, 40));
  const auto t = texts(w.dc);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NE(t[1].find("'b'"), std::string::npos);
}

TEST_F(walk, BackgroundsComeBeforeWhatLiesOnThem) {
  doc.background_color = 2;  // "RGB-Red" of the default table
  slot->frame_color = 3;
  walk_run w;
  w.r.set_editor(&doc);
  w.r.draw_into(&w.dc, myrect(0, 0, 120, 50));
  const auto calls = w.dc.record_texts();
  std::vector<std::string> order;
  for (const std::string& c : calls) {
    if (c.rfind("fill_rect", 0) == 0 || c.rfind("text_out", 0) == 0) order.push_back(c.substr(0, 12));
  }
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(calls.size() > 0 && has(calls, "fill_rect 0 0 120 50 0 255"), true);
  EXPECT_EQ(order[0], "fill_rect 0 ");  // the document, then 'a'
  EXPECT_EQ(order[1].substr(0, 8), "text_out");
  EXPECT_EQ(order[2], "fill_rect 5 ");  // the slot in its parent's coordinates, then 'b'
  // Without a DC, an editor or a root nothing happens.
  ceqn_draw lone;
  platform::recording_dc dc;
  lone.draw_equation(&dc, root);
  lone.draw_into(&dc, myrect(0, 0, 10, 10));
  w.r.draw_equation(nullptr, root);
  EXPECT_TRUE(dc.records().empty());
}

TEST_F(walk, FrameFillUnderTheContentInPrintToo) {
  templ->subtype = 57;  // box frame: content box, then the frame glyph
  ceq* frame = add_node(templ, cvariable_box::make_node(0), {0, 0, 50, 40});
  frame->frame_color = 2;  // red
  for (bool screen : {false, true}) {
    SCOPED_TRACE(screen ? "screen" : "plain");
    platform::recording_dc dc;
    ceqn_draw r([](int32_t, int32_t) { return std::make_unique<platform::recording_dc>(); });
    r.set_editor(&doc);
    std::vector<std::string> calls;
    if (screen) {
      r.view().visible = myrect(0, 0, 120, 50);
      ASSERT_TRUE(r.resize_images());
      r.render();
      calls = dynamic_cast<platform::recording_dc*>(r.current_image())->record_texts();
    } else {
      r.draw_equation(&dc, root);
      calls = dc.record_texts();
    }
    size_t fill = calls.size(), text_b = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
      if (fill == calls.size() && calls[i].rfind("select_brush 0 255", 0) == 0) fill = i;
      if (calls[i].find("'b'") != std::string::npos) text_b = i;
    }
    ASSERT_LT(fill, calls.size());
    EXPECT_LT(fill, text_b);
  }
}

TEST_F(walk, UnchangedFlagAfterAFullDraw) {
  struct row {
    int32_t kind;
    int32_t parent_subtype;  // of a template parent; -1: inside the root box
    bool kept;
  } rows[] = {
      {ceq_kind_char, -1, true},        {ceq_kind_box, -1, true},
      {ceq_kind_variable, -1, false},   {ceq_kind_mathstrut, -1, false},
      {ceq_kind_space, -1, false},      {ceq_kind_mathstrut_h, -1, false},
      {ceq_kind_integral, -1, true},    {ceq_kind_integral, 31, false},
      {ceq_kind_integral, 32, false},   {ceq_kind_integral, 30, true},
      {ceq_kind_largeop, -1, true},
  };
  for (const row& r : rows) {
    ceq* parent = ceq::create(ceq_kind_template, r.parent_subtype < 0 ? 10 : r.parent_subtype, 0);
    ceq* n = ceq::create(r.kind, 0, 0);
    if (r.parent_subtype >= 0) n->parent = parent;
    n->flags = r.kept ? 0 : ceq_flag_drawn;
    ceqn_draw::mark_drawn(n);
    EXPECT_EQ((n->flags & ceq_flag_drawn) != 0, r.kept) << r.kind << " in " << r.parent_subtype;
    delete n;
    delete parent;
  }
}

}  // namespace
}  // namespace vq::test
