#include <gtest/gtest.h>

#include "core/model/ceqn_kind_table.h"
#include "editor/ceqn_draw.h"
#include "elements/celem_char.h"
#include "elements/celem_hfill.h"
#include "elements/celem_mathstrut.h"
#include "elements/celem_mathstrut_ascent.h"
#include "elements/celem_mathstrut_descent.h"
#include "elements/celem_mathstrut_h.h"
#include "elements/celem_space.h"
#include "platform/dc/recording_dc.h"
#include "tests/elements/element_fixture.h"

namespace {

void expect_rect(const myrect& r, int32_t l, int32_t t, int32_t rr, int32_t b, const char* what) {
  EXPECT_EQ(r.left, l) << what;
  EXPECT_EQ(r.top, t) << what;
  EXPECT_EQ(r.right, rr) << what;
  EXPECT_EQ(r.bottom, b) << what;
}

}  // namespace

// Spaces at the full size of 12 pt; the height is half the rounded ascent
// part (at least one point).
TEST_F(ElementTest, SpaceWidthsAtSeveralZooms) {
  struct row {
    int32_t type, zoom, width, height;
  };
  const row rows[] = {
      {0, 100, 1, 5},  {0, 200, 2, 10}, {0, 50, 0, 2},   // one point, truncated
      {1, 50, 1, 2},   {1, 100, 1, 5},  {1, 300, 3, 15},  // max(z, 1)
      {15, 100, 2, 5}, {15, 250, 5, 13},                   // max(2 z, 2)
      {18, 100, 1, 5}, {18, 400, 3, 20},                   // 1 q = 0.708661 pt
      {33, 100, -1, 5}, {34, 200, -5, 10},                 // negative, rounded as x + 0.5 cut
  };
  for (const row& r : rows) {
    doc.zoom = r.zoom;
    ceq* first = celem_char::make_node(celem_char::plain, 'a');
    first->next = celem_space::make_node(r.type);
    first->next->prev = first;
    ceq_ptr box = boxed(first);
    ceq* space = first->next;
    layout(space);
    EXPECT_EQ(space->box.right - space->box.left, r.width) << r.type << " at " << r.zoom;
    EXPECT_EQ(space->box.height(), r.height) << r.type << " at " << r.zoom;
    EXPECT_EQ(space->baseline, space->box.bottom);
  }
}

TEST_F(ElementTest, NegativeSpaceFirstInItsRowTakesNoRoom) {
  ceq_ptr box = boxed(celem_space::make_node(34));
  layout(box->child);
  EXPECT_EQ(box->child->box.width(), 0);
}

TEST_F(ElementTest, StrutsTakeTheSizeOfTheirParentsLevel) {
  struct row {
    const char* name;
    ceq* (*make)();
    int32_t level;
    myrect box, extent;
    int32_t baseline;
  };
  // Full size: A = trunc(10.2) = 10, De = trunc(1.8) = 1. Subscript (50 %):
  // A = trunc(5.1) = 5, De = trunc(0.9) = 0.
  const row rows[] = {
      {"math strut", celem_mathstrut::make_node, 0, {0, 0, 0, 11}, {-1, 0, 1, 11}, 10},
      {"math strut, script", celem_mathstrut::make_node, 1, {0, 0, 0, 5}, {-1, 0, 1, 5}, 5},
      {"ascent strut", celem_mathstrut_ascent::make_node, 0, {0, 0, 0, 10}, {0, 0, 0, 10}, 10},
      {"descent strut", celem_mathstrut_descent::make_node, 0, {0, 0, 0, 1}, {0, 0, 0, 1}, 0},
      {"hfill", celem_hfill::make_node, 0, {0, 0, 0, 2}, {0, 0, 0, 2}, 2},
  };
  for (const row& r : rows) {
    ceq_ptr box = boxed(r.make(), r.level);
    box->child->level = 0;  // the node's own level does not count
    layout(box->child);
    expect_rect(box->child->box, r.box.left, r.box.top, r.box.right, r.box.bottom, r.name);
    expect_rect(box->child->extent, r.extent.left, r.extent.top, r.extent.right, r.extent.bottom, r.name);
    EXPECT_EQ(box->child->baseline, r.baseline) << r.name;
  }
}

TEST_F(ElementTest, HorizontalStrutHasAnEmptyBoxAndAWideExtent) {
  struct row {
    int32_t code, width;
  };
  for (const row& r : {row{3, 12}, row{5, 12}, row{6, 6}, row{8, 6}, row{9, 0}}) {
    ceq_ptr box = boxed(celem_mathstrut_h::make_node(r.code));
    layout(box->child);
    expect_rect(box->child->box, 0, 0, 0, 0, "box");
    expect_rect(box->child->extent, 0, 8, r.width, 10, "extent");  // two points above the baseline
    EXPECT_EQ(box->child->baseline, 10);
  }
}

TEST_F(ElementTest, MarksAreDrawnOnlyOnTheScreen) {
  ceq* first = celem_space::make_node(8);
  ceq* strut = celem_mathstrut::make_node();
  ceq* neg = celem_space::make_node(31);
  first->next = strut;
  strut->prev = first;
  strut->next = neg;
  neg->prev = strut;
  ceq_ptr box = boxed(first);
  for (ceq* n = first; n; n = n->next) layout(n);
  ceqn_draw renderer;
  vq::platform::recording_dc screen;
  for (ceq* n = first; n; n = n->next) get_node_element(n)->draw(screen, renderer, doc, n);
  int grey = 0, red = 0;
  for (const auto& r : screen.records()) {
    if (r.op != vq::platform::dc_op::select_pen) continue;
    grey += r.args[2] == static_cast<int64_t>(vq::platform::rgb(150, 150, 150));
    red += r.args[2] == static_cast<int64_t>(vq::platform::rgb(255, 0, 0));
  }
  EXPECT_EQ(grey, 2);
  EXPECT_EQ(red, 1);

  doc.screen_marks = 0;  // printing, picture export
  vq::platform::recording_dc print;
  for (ceq* n = first; n; n = n->next) get_node_element(n)->draw(print, renderer, doc, n);
  EXPECT_TRUE(print.records().empty());
}

TEST_F(ElementTest, MarkerSpaceIsDrawnAsACaret) {
  ceq_ptr box = boxed(celem_space::make_node(0));
  ceq* s = box->child;
  layout(s);  // (0, 0, 1, 5)
  s->box.offset(10, 20);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_space::instance.draw(dc, renderer, doc, s);
  std::vector<std::string> lines;
  for (const auto& r : dc.records()) {
    if (r.op == vq::platform::dc_op::move_to || r.op == vq::platform::dc_op::line_to) lines.push_back(r.to_string());
  }
  // m = 2: from the top of the caret ((10 + 11) / 2, 25 - 2) to both lower corners.
  const std::vector<std::string> expected = {"move_to 10 23", "line_to 10 24", "move_to 10 23", "line_to 11 24"};
  EXPECT_EQ(lines, expected);
}

// Ascent and descent struts: a grey line down the left edge of the extent
// with serifs one point (1 unit at 100 %) to either side.
TEST_F(ElementTest, EdgeStrutsAreMarkedAlongTheirLeftEdge) {
  struct row {
    const char* name;
    ceq* (*make)();
    std::vector<std::string> lines;
  };
  const row rows[] = {
      {"ascent strut", celem_mathstrut_ascent::make_node,
       {"move_to 9 20", "line_to 11 20", "move_to 10 20", "line_to 10 30", "move_to 9 30", "line_to 11 30"}},
      {"descent strut", celem_mathstrut_descent::make_node,
       {"move_to 9 20", "line_to 11 20", "move_to 10 20", "line_to 10 21", "move_to 9 21", "line_to 11 21"}},
  };
  for (const row& r : rows) {
    ceq_ptr box = boxed(r.make());
    ceq* s = box->child;
    layout(s);
    s->box.offset(10, 20);
    vq::platform::recording_dc dc;
    ceqn_draw renderer;
    get_node_element(s)->draw(dc, renderer, doc, s);
    std::vector<std::string> lines;
    int grey = 0;
    for (const auto& rec : dc.records()) {
      if (rec.op == vq::platform::dc_op::move_to || rec.op == vq::platform::dc_op::line_to)
        lines.push_back(rec.to_string());
      if (rec.op == vq::platform::dc_op::select_pen)
        grey += rec.args[2] == static_cast<int64_t>(vq::platform::rgb(150, 150, 150));
    }
    EXPECT_EQ(lines, r.lines) << r.name;
    EXPECT_EQ(grey, 1) << r.name;
  }
}

// Every element kind of this folder in one row: laid out by the driver, placed
// left to right, drawn without the draw routines measuring anything new.
TEST_F(ElementTest, RowOfCharacterLevelElementsLaysOutAndDraws) {
  ceq_ptr root = read_content(
      "\\B{\\A(2,2){\\C(a)}\\S(378)\\C(b)\\SP(3)\\MS\\MSA\\MSD\\MSH(3)\\C(c)\\HF\\L(450,1)\\I(1,2)"
      "\\VS(523)\\VP{\\B{\\C(y)}}\\HP{\\B{\\C(z)}}}");
  ASSERT_TRUE(root);
  doc.relayout_full(root.get());
  int32_t last_left = -1;
  int nodes = 0;
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  for (ceq* n = root->child; n; n = n->next, ++nodes) {
    EXPECT_GE(n->box.left, last_left) << n->kind;
    last_left = n->box.left;
    EXPECT_NE(n->flags & ceq_flag_laid_out, 0u) << n->kind;
    if (const ceqn_element* e = get_node_element(n)) e->draw(dc, renderer, doc, n);
  }
  EXPECT_EQ(nodes, 15);
  EXPECT_GT(root->box.width(), 0);
}
