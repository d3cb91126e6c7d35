// Caret and block selection: inverted lines and regions, their bracketing by
// hide and show, blinking, and the selection pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "elements/celem_multibox.h"
#include "tests/renderer/draw_fixture.h"

namespace vq::test {
namespace {

// Fixes the caret geometry that the caret tests compute from: the box starts at (20, 10), its
// extent runs from 2 to 38 below that top, and the caret stands 7 to the right of the box's left
// edge. The view is only 50 by 30, smaller than the tree, so selection regions come out cut at x
// 50 and y 30.
struct cursor : draw_test {
  void SetUp() override {
    draw_test::SetUp();
    r.set_editor(&doc);
    r.view().visible = myrect(0, 0, 50, 30);
    doc.caret_box_rect = myrect(20, 10, 60, 50);
    doc.caret_box_extent = myrect(0, 2, 40, 38);
    doc.caret_offset = 7;
    doc.caret_shown = 0;
  }
  // The lines drawn, as "x0 y0 x1 y1".
  static std::vector<std::string> lines(const std::vector<std::string>& calls) {
    // A line counts only when its move_to is directly followed by its line_to. Both prefixes are 8
    // characters long, hence substr(8), and the i + 1 bound keeps an empty record from being read.
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
      if (calls[i].rfind("move_to ", 0) == 0 && calls[i + 1].rfind("line_to ", 0) == 0) {
        out.push_back(calls[i].substr(8) + " " + calls[i + 1].substr(8));
      }
    }
    return out;
  }
  // Shows and then hides a selection within one box on a fresh recording, so a region that is
  // inverted appears twice in the result and an empty one not at all. The document stays in block
  // mode afterwards.
  std::vector<std::string> select(ceq* box, ceq* first, ceq* last) {
    doc.block_sel = 1;
    doc.sel_start_box = doc.sel_end_box = box;
    doc.sel_start_item = first;
    doc.sel_end_item = last;
    platform::recording_dc dc;
    r.show_cursor(&dc);
    r.hide_cursor(&dc);
    return dc.record_texts();
  }
  ceqn_draw r;
};

TEST_F(cursor, CaretLinesByZoom) {
  struct row {
    int32_t zoom, width;
  } rows[] = {{100, 1}, {299, 1}, {300, 2}, {799, 2}, {800, 3}, {2000, 3}};
  // Scrolling is subtracted from each coordinate: the underline runs from 20 - 3 = 17 to 60 - 3 =
  // 57 at y 10 + 38 - 4 = 44, and the caret stands at x 20 + 7 - 3 = 24 from y 10 + 2 - 4 = 8.
  doc.scroll_origin = mypoint(3, 4);
  for (const row& z : rows) {
    doc.zoom = z.zoom;
    platform::recording_dc dc;
    r.show_cursor(&dc);
    const auto calls = dc.record_texts();
    EXPECT_TRUE(has(calls, "set_mix_mode 1"));
    EXPECT_TRUE(has(calls, "select_pen 0 " + std::to_string(z.width) + " 0"));
    // The upright line ends one pen width above the underline, at 42 for zoom 300. As the lines
    // invert, pixels covered by both would be turned back.
    const std::vector<std::string> expected = {"17 44 57 44", "24 8 24 " + std::to_string(44 - z.width)};
    EXPECT_EQ(lines(calls), expected) << z.zoom;
    r.hide_cursor(&dc);
  }
}

TEST_F(cursor, ShowAndHideInvertOnceEach) {
  platform::recording_dc dc;
  r.show_cursor(&dc);
  const auto shown = lines(dc.record_texts());
  r.show_cursor(&dc);  // already drawn
  EXPECT_EQ(lines(dc.record_texts()), shown);
  EXPECT_TRUE(doc.caret_drawn && doc.caret_shown);
  r.hide_cursor(&dc);
  r.hide_cursor(&dc);
  const auto all = lines(dc.record_texts());
  ASSERT_EQ(all.size(), 4u);  // drawn once, erased once by the same lines
  EXPECT_EQ(all[2], all[0]);
  EXPECT_EQ(all[3], all[1]);
  EXPECT_FALSE(doc.caret_drawn || doc.caret_shown);
  // The mix mode is handed back.
  EXPECT_EQ(dc.mix(), platform::mix_mode::copy);
}

TEST_F(cursor, BlinkTogglesEachInterval) {
  platform::recording_dc dc;
  r.show_cursor(&dc);
  r.blink_caret(&dc, 100);  // too early
  EXPECT_TRUE(doc.caret_drawn);
  // Time counts from the last toggle: 600 hides the caret, 700 is only 100 later and changes
  // nothing, 1200 shows it again. With the first show that makes three drawings of two lines each,
  // the 6 counted at the end.
  r.blink_caret(&dc, 600);
  EXPECT_FALSE(doc.caret_drawn);
  r.blink_caret(&dc, 700);
  EXPECT_FALSE(doc.caret_drawn);
  r.blink_caret(&dc, 1200);
  EXPECT_TRUE(doc.caret_drawn);
  EXPECT_EQ(lines(dc.record_texts()).size(), 6u);
}

TEST_F(cursor, WithoutShowCursorTheCaretVanishesAfterOneInterval) {
  r.show_cursor_option = false;
  platform::recording_dc dc;
  r.show_cursor(&dc);
  EXPECT_EQ(lines(dc.record_texts()).size(), 1u);  // the caret line alone
  r.blink_caret(&dc, 600);
  EXPECT_FALSE(doc.caret_drawn);
  r.blink_caret(&dc, 1200);
  r.blink_caret(&dc, 1800);
  EXPECT_FALSE(doc.caret_drawn);
  // One line drawn and the same one erased; the later blinks add nothing.
  EXPECT_EQ(lines(dc.record_texts()).size(), 2u);
}

TEST_F(cursor, SelectionOfSiblingsIsClampedToTheView) {
  // The earlier item is left out and the later one included, so a selection after a starts at x
  // 10, a's right edge. A null first item starts it at 0, and the same item at both ends leaves
  // nothing between them.
  struct row {
    const char* name;
    ceq* first;
    ceq* last;
    const char* region;  // "" : nothing inverted
  } rows[] = {
      {"after a to the template", a, templ, "fill_region 0 0 10 0 50 30"},
      {"items either way round", templ, a, "fill_region 0 0 10 0 50 30"},
      {"from the box start", nullptr, templ, "fill_region 0 0 0 0 50 30"},
      {"same item", templ, templ, ""},
  };
  for (const row& w : rows) {
    const auto calls = select(root, w.first, w.last);
    if (*w.region) {
      EXPECT_EQ(count(calls, w.region), 2) << w.name;  // shown, then hidden again
    } else {
      EXPECT_EQ(count(calls, "fill_region"), 0) << w.name;
    }
    EXPECT_FALSE(doc.selection_region.has_value());
  }
}

TEST_F(cursor, ShowSelectionTwiceInvertsOnce) {
  doc.block_sel = 1;
  doc.sel_start_box = doc.sel_end_box = root;
  doc.sel_end_item = c;
  platform::recording_dc dc;
  r.show_cursor(&dc);
  r.show_cursor(&dc);
  EXPECT_EQ(count(dc.record_texts(), "fill_region"), 1);
  ASSERT_TRUE(doc.selection_region.has_value());
  // The whole view, since the selection reaches past it on the right and below.
  EXPECT_EQ(doc.selection_region->area(), 50 * 30);
  r.blink_caret(&dc, 5000);  // no caret in block mode
  EXPECT_EQ(count(dc.record_texts(), "move_to"), 0);
}

TEST_F(cursor, NarrowSlotWidened) {
  slot->box.set(5, 5, 7, 35);  // 2 pixels at 100 %
  slot->extent.set(0, 0, 2, 30);
  // With both selection items null, the region comes from the current item, the slot, and not from
  // root.
  doc.cur_item = slot;
  // The slot spans x 15 to 17 in the view and gains one pixel on each side, giving 14 to 18; its
  // bottom at 35 is cut to 30.
  EXPECT_EQ(count(select(root, nullptr, nullptr), "fill_region 0 0 14 5 18 30"), 2);
  // The test is in points: at 400 % 8 pixels are too thin, 20 are not.
  doc.zoom = 400;
  slot->box.set(5, 5, 13, 35);
  slot->extent.set(0, 0, 8, 30);
  EXPECT_EQ(count(select(root, nullptr, nullptr), "fill_region 0 0 14 5 24 30"), 2);
  slot->box.set(5, 5, 25, 35);
  slot->extent.set(0, 0, 20, 30);
  EXPECT_EQ(count(select(root, nullptr, nullptr), "fill_region 0 0 15 5 35 30"), 2);
}

TEST_F(cursor, SelectionAcrossLines) {
  // Three lines of three characters, 10 x 20 each, one under the other.
  ceq* mb = celem_multibox::make_node(0, 0);
  mb->box.set(0, 0, 30, 60);
  ceq* line[3];
  for (int i = 0; i < 3; ++i) {
    line[i] = add_node(mb, celem_box::make_node(0, 0), {0, 20 * i, 30, 20 * i + 20});
    for (int k = 0; k < 3; ++k) {
      add_node(line[i], celem_char::make_node(celem_char::plain, 'x'), {10 * k, 0, 10 * k + 10, 20});
    }
  }
  // The fixture's tree is freed here, so the rest of the test works only with mb and its lines.
  delete_node_tree(doc.root);
  doc.set_root(mb);
  // Large enough to hold all three lines, so that clamping does not change the areas below.
  r.view().visible = myrect(0, 0, 200, 200);
  doc.block_sel = 1;
  doc.sel_start_box = line[2];  // dragged upward: the ends come in either order
  doc.sel_end_box = line[0];
  doc.sel_start_item = line[2]->child;
  doc.sel_end_item = line[0]->child;
  const vq::platform::region sel = r.selection_region();
  // The upper end is excluded and the lower end included: two characters of the first line (400),
  // the whole middle line (600) and one character of the last (200), 1200 in all.
  EXPECT_EQ(sel.area(), 20 * 20 + 30 * 20 + 10 * 20);
  EXPECT_FALSE(sel.contains(5, 5));  // the first character of the first line
  EXPECT_TRUE(sel.contains(15, 5));
  EXPECT_TRUE(sel.contains(25, 30));
  EXPECT_TRUE(sel.contains(5, 45));
  EXPECT_FALSE(sel.contains(15, 45));
  // A multi-line start box selects the whole equation.
  mb->extent.set(0, 0, 30, 60);
  // The end items still point at characters of the first and last lines, yet the result is the
  // full 30 by 60.
  doc.sel_start_box = doc.sel_end_box = mb;
  EXPECT_EQ(r.selection_region().bounds(), (vq::platform::irect{0, 0, 30, 60}));
}

}  // namespace
}  // namespace vq::test
