// Multi-line box layout and line alignment on lines whose sizes are set by
// hand (device units at zoom 100).
#include <gtest/gtest.h>

#include <vector>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceq_ptr.h"
#include "elements/celem_align.h"
#include "elements/celem_box.h"
#include "elements/celem_multibox.h"
#include "elements/multibox_line_aligner.h"

namespace {

// A laid-out line of the given width and height, baseline at 3/4 of it.
ceq* line_of(int32_t width, int32_t height) {
  ceq* line = celem_box::make_node(0, 0);
  line->box.set(0, 0, width, height);
  line->extent.set(0, 0, width, height);
  line->baseline = height * 3 / 4;
  return line;
}

// A character item at x of the given width whose font code is `code`.
ceq* item_at(int32_t x, int32_t width, uint16_t code) {
  ceq* c = ceq::create(ceq_kind_char, 0, code);
  c->font.code = code;
  c->font.advance = width;
  c->box.set(x, 0, x + width, 10);
  c->extent.set(0, 0, width, 10);
  return c;
}

ceq_ptr multibox_of(std::vector<ceq*> lines, int32_t mode) {
  ceq_ptr mb(celem_multibox::make_node(mode, 0));
  for (ceq* l : lines) {
    if (mb->child)
      append_siblings(mb->child, l);
    else
      set_children(mb.get(), l);
  }
  return mb;
}

class MultiboxLayout : public ::testing::Test {
 protected:
  ceqn doc;
  // Line pitch and minimum gap of the default settings at 12 pt.
  int32_t pitch() const { return static_cast<int32_t>(doc.unit_to_device(doc.get_spacing(55), 12) + 0.5f); }
};

TEST_F(MultiboxLayout, OneLineKeepsItsBaseline) {
  ceq_ptr mb = multibox_of({line_of(50, 20)}, 0);
  celem_multibox::instance.layout(doc, mb.get());
  EXPECT_EQ(mb->baseline, 15);
  EXPECT_EQ(mb->box.right, 50);
  EXPECT_EQ(mb->box.bottom, 20);
  EXPECT_TRUE(mb->flags & ceq_flag_laid_out);
}

TEST_F(MultiboxLayout, LinesStackByPitchAndOddCountTakesTheMiddleBaseline) {
  ceq_ptr mb = multibox_of({line_of(50, 8), line_of(30, 8), line_of(40, 8)}, 0);
  celem_multibox::instance.layout(doc, mb.get());
  ceq* a = mb->child;
  ceq* b = a->next;
  ceq* c = b->next;
  EXPECT_EQ(b->box.top + b->baseline - (a->box.top + a->baseline), pitch());
  EXPECT_EQ(c->box.top + c->baseline - (b->box.top + b->baseline), pitch());
  EXPECT_EQ(mb->baseline, b->box.top + b->baseline);
  EXPECT_EQ(mb->box.bottom, c->box.bottom);
}

TEST_F(MultiboxLayout, TallLinesKeepTheMinimumGapAndEvenCountTakesTheMiddle) {
  ceq_ptr mb = multibox_of({line_of(20, 60), line_of(20, 60)}, 0);
  celem_multibox::instance.layout(doc, mb.get());
  ceq* a = mb->child;
  ceq* b = a->next;
  int32_t gap = static_cast<int32_t>(doc.unit_to_device(doc.get_spacing(65), 12) + 0.5f);
  EXPECT_EQ(b->box.top - a->box.bottom, gap);
  EXPECT_EQ(mb->baseline, mb->box.bottom / 2);
}

TEST_F(MultiboxLayout, CentreMode) {
  ceq_ptr mb = multibox_of({line_of(50, 8), line_of(20, 8)}, 1);
  celem_multibox::instance.layout(doc, mb.get());
  EXPECT_EQ(mb->child->box.left, 0);
  EXPECT_EQ(mb->child->next->box.left, 15);
}

TEST_F(MultiboxLayout, RightModeWithoutMarks) {
  ceq_ptr mb = multibox_of({line_of(50, 8), line_of(20, 8)}, 2);
  celem_multibox::instance.layout(doc, mb.get());
  EXPECT_EQ(mb->child->next->box.left, 30);
  EXPECT_EQ(mb->child->next->box.right, 50);
}

// Alignment at "." reaches every line, also past the hundredth.
TEST_F(MultiboxLayout, AlignmentAtCharacterReachesEveryLine) {
  std::vector<ceq*> lines;
  for (int i = 0; i < 150; ++i) {
    ceq* line = line_of(100, 8);
    int32_t x = (i * 7) % 40 + 1;
    set_children(line, item_at(0, x, '1'));
    append_siblings(line->child, item_at(x, 5, '.'));
    lines.push_back(line);
  }
  ceq_ptr mb = multibox_of(lines, 5);
  multibox_line_aligner::align(doc, mb.get(), 5);
  int32_t first_dot = -1;
  for (ceq* line = mb->child; line; line = line->next) {
    int32_t dot = line->box.left + line->child->next->box.left;
    if (first_dot < 0) first_dot = dot;
    EXPECT_EQ(dot, first_dot);
  }
}

TEST_F(MultiboxLayout, MarksLineUpAcrossLines) {
  ceq* a = line_of(60, 8);
  set_children(a, item_at(0, 10, 'a'));
  append_siblings(a->child, celem_align::make_node(0));
  append_siblings(a->child, item_at(10, 10, 'b'));
  ceq* b = line_of(60, 8);
  set_children(b, item_at(0, 30, 'c'));
  append_siblings(b->child, celem_align::make_node(0));
  append_siblings(b->child, item_at(30, 10, 'd'));
  a->child->next->box.set(10, 0, 10, 2);
  b->child->next->box.set(30, 0, 30, 2);
  ceq_ptr mb = multibox_of({a, b}, 0);
  multibox_line_aligner::align(doc, mb.get(), 0);
  EXPECT_EQ(a->box.left + a->child->next->box.left, b->box.left + b->child->next->box.left);
  EXPECT_GE(a->child->next->box.left, 30);
  // The item after the mark moved with it.
  EXPECT_EQ(a->child->next->next->box.left, a->child->next->box.left);
}

TEST_F(MultiboxLayout, MarkLayoutFollowsZoom) {
  doc.zoom = 200;
  ceq_ptr mark(celem_align::make_node(0));
  celem_align::instance.layout(doc, mark.get());
  EXPECT_EQ(mark->box.bottom, 4);
  EXPECT_EQ(mark->box.right, 0);
  EXPECT_EQ(mark->extent.left, -2);
  EXPECT_EQ(mark->extent.right, 2);
  EXPECT_EQ(mark->baseline, 4);
}

}  // namespace
