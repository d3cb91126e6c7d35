// Multi-line box layout and line alignment on lines whose sizes are set by
// hand (device units at zoom 100).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/native/ceq_ptr.h"
#include "elements/celem_align.h"
#include "elements/celem_box.h"
#include "elements/celem_multibox.h"
#include "elements/celem_space.h"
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

// One item of a hand-made line: a character (plain, or a symbol by id), a
// space of type 0 or a strut, laid edge to edge.
struct piece {
  int32_t kind;
  int32_t variant;  // characters: 0 plain, 2 symbol
  int32_t value;    // character code or symbol id
  int32_t width;
};

piece ch(char c, int32_t width) { return {ceq_kind_char, 0, static_cast<unsigned char>(c), width}; }
piece sym(int32_t id, int32_t width) { return {ceq_kind_char, 2, id, width}; }
const piece k_space0{ceq_kind_space, 0, 0, 1};
const piece k_strut{ceq_kind_mathstrut, 0, 0, 0};

ceq* line_from(const std::vector<piece>& pieces) {
  ceq* line = line_of(0, 10);
  int32_t x = 0;
  for (const piece& p : pieces) {
    ceq* n = ceq::create(p.kind, p.kind == ceq_kind_char ? p.variant : 0, p.value);
    // A symbol's glyph code is never the alignment character itself: the
    // relation test must find it by its class.
    n->font.code = p.kind == ceq_kind_char && p.variant == 0 ? static_cast<uint16_t>(p.value) : 0;
    n->box.set(x, 0, x + p.width, 10);
    n->extent.set(0, 0, p.width, 10);
    x += p.width;
    if (line->child)
      append_siblings(line->child, n);
    else
      set_children(line, n);
  }
  line->box.right = x;
  line->extent.right = x;
  return line;
}

ceq* nth_item(ceq* line, int i) {
  ceq* c = line->child;
  while (c && i-- > 0) c = c->next;
  return c;
}

// Alignment at a character: per line, the item expected in the common
// column (-1: the line has none and stays where it is).
TEST_F(MultiboxLayout, AlignmentAtACharacterFindsItsColumn) {
  const int32_t le = ceqn_table::find_symbol("\\leq");
  ASSERT_GE(le, 0);
  ASSERT_EQ(ceqn_table::get_symbol(le).spacing_class, 4);  // a relation
  ASSERT_EQ(ceqn_table::get_char_spacing_class('<'), 4);
  struct align_case {
    const char* name;
    int32_t mode;
    std::vector<std::vector<piece>> lines;
    std::vector<int> at;
  };
  // clang-format off
  const std::vector<align_case> cases = {
      {"'=' first in its line", 3, {{ch('x', 10), ch('=', 8), ch('1', 6)}, {ch('=', 8), ch('2', 6)}}, {1, 0}},
      {"plain '<' against '='", 3, {{ch('a', 10), ch('b', 10), ch('=', 8)}, {ch('c', 10), ch('<', 8)}}, {2, 1}},
      {"symbol relation", 3, {{ch('a', 10), ch('=', 8)}, {ch('a', 10), ch('b', 10), ch('c', 10), sym(le, 8)}}, {1, 3}},
      {"no relation stays", 3, {{ch('a', 10), ch('b', 10), ch('=', 8)}, {ch('c', 10), ch('d', 10)}}, {2, -1}},
      {"all lines move", 4, {{ch('a', 10), ch('b', 10), ch('=', 8)}, {ch('c', 10), ch('d', 10)}}, {2, 0}},
      {"not after a type-0 space", 3,
       {{ch('a', 10), k_space0, ch('=', 8), ch('b', 10), ch('=', 8)}, {ch('c', 40), ch('=', 8)}}, {4, 1}},
      {"not after a strut", 3,
       {{ch('a', 10), k_strut, ch('=', 8), ch('b', 10), ch('=', 8)}, {ch('c', 40), ch('=', 8)}}, {4, 1}},
      {"'.' first in its line", 5, {{ch('1', 10), ch('.', 4), ch('5', 10)}, {ch('.', 4), ch('2', 10)}}, {1, 0}},
      {"',' and nothing else", 6,
       {{ch('a', 10), ch('b', 10), ch(',', 4)}, {ch('c', 10), ch(',', 4)}, {ch('=', 8), ch('d', 10)}}, {2, 1, -1}},
  };
  // clang-format on
  for (const align_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ceq*> lines;
    for (const auto& pieces : c.lines) lines.push_back(line_from(pieces));
    int32_t column = 0;  // the farthest character: its line does not move
    for (size_t i = 0; i < lines.size(); ++i)
      if (c.at[i] >= 0) column = std::max(column, nth_item(lines[i], c.at[i])->box.left);
    ceq_ptr mb = multibox_of(lines, c.mode);
    multibox_line_aligner::align(doc, mb.get(), c.mode);
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      if (c.at[i] >= 0)
        EXPECT_EQ(lines[i]->box.left + nth_item(lines[i], c.at[i])->box.left, column);
      else
        EXPECT_EQ(lines[i]->box.left + lines[i]->child->box.left, 0);
    }
  }
}

// Right alignment with marks: the marks line up, the items after them close
// up to the right edge, and lines pushed left of 0 come back.
TEST_F(MultiboxLayout, RightModeLinesUpMarks) {
  ceq* a = line_from({ch('a', 30), {ceq_kind_align, 0, 0, 0}, ch('b', 10)});
  ceq* b = line_from({ch('c', 10), {ceq_kind_align, 0, 0, 0}, ch('d', 40)});
  ceq_ptr mb = multibox_of({a, b}, 2);
  multibox_line_aligner::align(doc, mb.get(), 2);
  auto abs_left = [](ceq* line, int i) { return line->box.left + nth_item(line, i)->box.left; };
  auto abs_right = [](ceq* line, int i) { return line->box.left + nth_item(line, i)->box.right; };
  EXPECT_EQ(abs_left(a, 1), abs_left(b, 1));   // the marks
  EXPECT_EQ(abs_left(a, 1), abs_right(a, 0));  // the mark closes up to the item before it
  EXPECT_EQ(abs_left(a, 1), 30);
  EXPECT_EQ(abs_right(a, 2), abs_right(b, 2));  // both lines end together
  EXPECT_EQ(a->box.right, abs_right(a, 2));
  EXPECT_EQ(std::min(a->box.left, b->box.left), 0);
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
