// Drawing boxes: the background colour of a box and the grey frame of an
// empty slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_box.h"
#include "platform/dc/recording_dc.h"

namespace {

struct box_draw : ::testing::Test {
  void SetUp() override {
    reset_user_settings();
    doc.colors.install_defaults();
    slot = celem_box::make_node(0, 0);
    slot->box.set(10, 20, 15, 31);
  }
  void TearDown() override {
    delete_node_tree(slot);
    reset_user_settings();
  }
  std::vector<std::string> draw() {
    vq::platform::recording_dc dc;
    ceqn_draw renderer;
    celem_box::instance.draw(dc, renderer, doc, slot);
    return dc.record_texts();
  }
  static bool has(const std::vector<std::string>& calls, const std::string& prefix) {
    for (const std::string& c : calls) {
      if (c.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  ceqn_editor doc;
  ceq* slot = nullptr;
};

TEST_F(box_draw, EmptySlotFrameTracesTheBox) {
  EXPECT_EQ(doc.show_empty_slots, 1);  // on in a new editor
  doc.show_empty_slots = 0;
  EXPECT_TRUE(draw().empty());
  doc.show_empty_slots = 1;
  const std::vector<std::string> calls = draw();
  const std::vector<std::string> trace = {"move_to 10 20", "line_to 14 20", "line_to 14 30",
                                          "line_to 10 30", "line_to 10 20"};
  std::vector<std::string> lines;
  for (const std::string& c : calls) {
    if (c.rfind("move_to", 0) == 0 || c.rfind("line_to", 0) == 0) lines.push_back(c);
  }
  EXPECT_EQ(lines, trace);
  EXPECT_TRUE(has(calls, "select_pen 0 1 9868950"));  // solid, 1 pixel, RGB(150, 150, 150)
  get_user_settings().SNestingLevel = 1;
  EXPECT_TRUE(draw().empty());
}

TEST_F(box_draw, BackgroundOnlyForKnownColoursFromTwo) {
  slot->frame_color = 2;  // "RGB-Red" of the default table
  EXPECT_TRUE(has(draw(), "fill_rect 10 20 15 31"));
  slot->frame_color = 1;  // white: no background
  EXPECT_FALSE(has(draw(), "fill_rect"));
  slot->frame_color = 99;  // not in the table
  EXPECT_FALSE(has(draw(), "fill_rect"));
  // A box with children draws nothing itself.
  slot->frame_color = 2;
  slot->child = celem_box::make_node(0, 0);
  slot->child->parent = slot;
  EXPECT_TRUE(draw().empty());
}

}  // namespace
