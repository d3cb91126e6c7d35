// The nudge pad's regions, what each does to the editor, and the offset
// fields' filter.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_services.h"
#include "ui/bars/nudge_pad.h"

namespace {

TEST(NudgePad, RegionsAndOffset) {
  struct row {
    int x, y, region;
  };
  const row rows[] = {
      {9, 9, 0},   {29, 5, 1},  {49, 9, 2},   {5, 30, 3},   {29, 30, 4}, {53, 30, 5},
      {9, 50, 6},  {29, 54, 7}, {50, 50, 8},
      // Between the arrows and the reset button, and outside the picture.
      {17, 17, -1}, {0, 0, -1}, {58, 59, -1}, {-3, 30, -1}, {29, 18, -1},
      // The reset ellipse's box is 20..38 by 21..39.
      {20, 30, 4}, {38, 30, 4}, {19, 30, -1}, {39, 30, -1},
  };
  for (const row& r : rows) EXPECT_EQ(nudge_pad_region_at(r.x, r.y), r.region) << r.x << "," << r.y;
  // The picture is centred; an odd remainder rounds down, a small window
  // gives a negative offset.
  EXPECT_EQ(nudge_pad_offset_in(65, 66).x, 3);
  EXPECT_EQ(nudge_pad_offset_in(65, 66).y, 3);
  EXPECT_EQ(nudge_pad_offset_in(62, 61).x, 1);
  EXPECT_EQ(nudge_pad_offset_in(56, 60).x, -2);
}

TEST(NudgePad, FieldFilter) {
  struct row {
    std::string in;
    std::size_t caret;
    bool changed;
    std::string out;
    std::size_t out_caret;
  };
  const row rows[] = {
      {"12", 2, false, "", 0},
      {"-", 1, false, "", 0},      // a lone minus stays
      {"-12", 3, false, "", 0},
      {"1a", 2, true, "1", 1},     // typed "1", "a": the letter goes
      {"1-", 2, true, "1", 1},     // a minus after a digit goes
      {"--3", 3, true, "-3", 2},
      {"abc", 3, true, "0", 1},    // pasted letters leave "0"
      {"1x23", 1, true, "123", 1}, // caret before the dropped letter
      {"1x23", 2, true, "123", 1},
      {"4\xC3\xA9" "5", 3, true, "45", 1},  // a two-byte character goes whole
  };
  for (const row& r : rows) {
    const auto f = filter_nudge_field(r.in, r.caret);
    ASSERT_EQ(f.has_value(), r.changed) << r.in;
    if (!f) continue;
    EXPECT_EQ(f->text, r.out) << r.in;
    EXPECT_EQ(f->caret, r.out_caret) << r.in;
  }
  // Typing 1, a, minus, 2 into an empty field, one key at a time.
  std::string field;
  for (char c : std::string("1a-2")) {
    field += c;
    if (auto f = filter_nudge_field(field, field.size())) field = f->text;
  }
  EXPECT_EQ(field, "12");
}

class NudgePadEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    ed = std::make_unique<ceqn_editor>();
    const std::string t =
        "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
        "\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C(ab)}\r}\r";
    ASSERT_TRUE(read_native_document(*ed, t));
    ed->relayout_full(ed->root);
    ed->caret_to_root_start();
    ed->set_view_rate(100);
    select_first();
  }
  // Undo may put copies in place of the nodes: select afresh.
  ceq* select_first() {
    ceq* a = ed->root->child;
    ed->select_range(ed->root, nullptr, ed->root, a);
    return a;
  }
  void TearDown() override {
    ed.reset();
    vq::test::reset_fake_services();
  }
  std::unique_ptr<ceqn_editor> ed;
};

TEST_F(NudgePadEditor, EachRegionMovesItsWay) {
  const int step = 32;  // one pixel at 100 %
  struct row {
    int region, dx, dy, undo_steps;
  };
  const row rows[] = {{0, -1, -1, 2}, {1, 0, -1, 1}, {2, 1, -1, 2}, {3, -1, 0, 1}, {5, 1, 0, 1},
                      {6, -1, 1, 2},  {7, 0, 1, 1},  {8, 1, 1, 2}};
  for (const row& r : rows) {
    ceq* a = select_first();
    ASSERT_TRUE(run_nudge_region(*ed, r.region));
    EXPECT_EQ(a->nudge.x, r.dx * step) << r.region;
    EXPECT_EQ(a->nudge.y, r.dy * step) << r.region;
    for (int i = 0; i < r.undo_steps; ++i) ASSERT_TRUE(ed->undo()) << r.region;
    EXPECT_TRUE(ed->root->child->nudge.is_zero()) << r.region;
    EXPECT_FALSE(ed->actions().can_undo()) << r.region;
  }
  // The centre puts the offset back to (0, 0).
  ceq* a = select_first();
  run_nudge_region(*ed, 8);
  ASSERT_FALSE(a->nudge.is_zero());
  ASSERT_TRUE(run_nudge_region(*ed, k_nudge_reset_region));
  EXPECT_TRUE(a->nudge.is_zero());
  EXPECT_FALSE(run_nudge_region(*ed, 9));
  EXPECT_FALSE(run_nudge_region(*ed, -1));
}

}  // namespace
