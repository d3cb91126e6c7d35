// Drawing of multi-line box rules and alignment marks on a recording DC.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cunit.h"
#include "core/native/ceq_ptr.h"
#include "core/services/metafile_state.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_align.h"
#include "elements/celem_box.h"
#include "elements/celem_multibox.h"
#include "platform/dc/recording_dc.h"

namespace {

int count_of(const std::vector<std::string>& texts, const std::string& prefix) {
  return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                        [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
}

ceq* line_at(int32_t top, int32_t width, uint32_t flags) {
  ceq* line = celem_box::make_node(0, 0);
  line->box.set(0, top, width, top + 10);
  line->extent.set(0, 0, width, 10);
  line->flags |= flags;
  return line;
}

TEST(MultiboxDraw, RulesOnlyUnderRuledLinesThatHaveANextLine) {
  ceqn_editor doc;
  doc.zoom = 100;
  ceq_ptr mb(celem_multibox::make_node(0, 0));
  set_children(mb.get(), line_at(0, 40, ceq_flag_frame_8));
  append_siblings(mb->child, line_at(20, 60, ceq_flag_frame_4));  // last line: no rule
  mb->box.set(5, 0, 65, 30);
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_multibox::instance.draw(dc, renderer, doc, mb.get());
  std::vector<std::string> calls = dc.record_texts();
  ASSERT_EQ(count_of(calls, "line_to"), 1);
  // As wide as the box, half way between the ink of the two lines.
  auto move = std::find_if(calls.begin(), calls.end(), [](const std::string& t) { return t.rfind("move_to", 0) == 0; });
  ASSERT_NE(move, calls.end());
  EXPECT_EQ(move->substr(0, 10), "move_to 5 ");
  EXPECT_NE(std::find_if(calls.begin(), calls.end(), [](const std::string& t) { return t.rfind("line_to 65 ", 0) == 0; }),
            calls.end());
}

// Width of the pen selected for the rule: the last pen chosen before the rule's move_to.
int rule_pen_width(const std::vector<std::string>& calls) {
  std::string pen;
  for (const std::string& t : calls) {
    if (t.rfind("select_pen ", 0) == 0) pen = t;
    if (t.rfind("move_to", 0) == 0) break;
  }
  int style = 0, width = -1;
  std::sscanf(pen.c_str(), "select_pen %d %d", &style, &width);
  return width;
}

TEST(MultiboxDraw, RulesUseTheRuleWidthPenWhileAMetafileIsDrawn) {
  ceqn_editor doc;
  doc.zoom = 100;
  ceq_ptr mb(celem_multibox::make_node(0, 0));
  set_children(mb.get(), line_at(0, 40, ceq_flag_frame_8));
  append_siblings(mb->child, line_at(20, 60, 0));
  mb->box.set(5, 0, 65, 30);
  ceqn_draw renderer;
  vq::platform::recording_dc screen;
  celem_multibox::instance.draw(screen, renderer, doc, mb.get());
  EXPECT_EQ(rule_pen_width(screen.record_texts()), 0) << "one-pixel pen on screen";
  // The picture writers set the process-wide flag, not the DC's own.
  metafile_drawing_scope metafile;
  vq::platform::recording_dc picture;
  celem_multibox::instance.draw(picture, renderer, doc, mb.get());
  EXPECT_EQ(rule_pen_width(picture.record_texts()), 1) << "the rule's own width in a metafile";
}

// The rule under a line that begins with marks starts at its first other
// item. Items are placed in the line's frame, so a line that is not at the
// box's left edge (right-aligned here) must not have its left taken off.
TEST(MultiboxDraw, LineRuleStartsAtTheFirstItemAfterTheMarks) {
  struct rule_case {
    const char* name;
    int32_t align;
    bool leading_mark;
    bool has_item;
    const char* start;  // the rule's move_to
  };
  // Box at x 5, line at 20 in the box, its item at 10 in the line, no overhang.
  const rule_case cases[] = {
      {"from the item", 2, true, true, "move_to 35 "},
      {"centred lines ignore marks", 1, true, true, "move_to 25 "},
      {"marks only: past the whole line", 2, true, false, "move_to 65 "},
      {"no leading mark", 2, false, true, "move_to 25 "},
  };
  for (const rule_case& c : cases) {
    SCOPED_TRACE(c.name);
    ceqn_editor doc;
    doc.zoom = 100;
    doc.spacings[128] = cunit(cunit::points, 0);  // line_separator_overhang
    ceq_ptr mb(celem_multibox::make_node(c.align, 0));
    ceq* line = line_at(0, 40, ceq_flag_frame_4);
    line->box.offset(20, 0);
    if (c.leading_mark) set_children(line, celem_align::make_node(0));
    if (c.has_item) {
      ceq* item = celem_box::make_node(0, 0);
      item->box.set(10, 0, 30, 10);
      if (line->child)
        append_siblings(line->child, item);
      else
        set_children(line, item);
    }
    set_children(mb.get(), line);
    append_siblings(mb->child, line_at(20, 60, 0));
    mb->box.set(5, 0, 65, 30);
    vq::platform::recording_dc dc;
    ceqn_draw renderer;
    celem_multibox::instance.draw(dc, renderer, doc, mb.get());
    const std::vector<std::string> calls = dc.record_texts();
    auto move = std::find_if(calls.begin(), calls.end(),
                             [](const std::string& t) { return t.rfind("move_to", 0) == 0; });
    ASSERT_NE(move, calls.end());
    EXPECT_EQ(move->substr(0, std::string(c.start).size()), c.start) << *move;
  }
}

TEST(AlignDraw, TriangleOnlyWithScreenMarks) {
  ceqn_editor doc;
  doc.zoom = 100;
  ceq_ptr mark(celem_align::make_node(0));
  celem_align::instance.layout(doc, mark.get());
  vq::platform::recording_dc dc;
  ceqn_draw renderer;
  celem_align::instance.draw(dc, renderer, doc, mark.get());
  EXPECT_EQ(count_of(dc.record_texts(), "polyline"), 1);
  dc.clear();
  doc.screen_marks = 0;
  celem_align::instance.draw(dc, renderer, doc, mark.get());
  EXPECT_EQ(count_of(dc.record_texts(), "polyline"), 0);
}

}  // namespace
