// Native text of the fence, over/under and arrow templates: every header
// form and child list reads and writes back unchanged, children get their
// box subtypes and levels, and malformed bodies are refused without leaving
// nodes behind.
#include <gtest/gtest.h>

#include <string>

#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_mid.h"
#include "tests/templates/template_shapes.h"

namespace {

class DecorationNativeTest : public shapes::TemplateShapeTest {
 protected:
  // The text written back for one content row, or "<refused>".
  std::string round_trip(const std::string& row) {
    ceq_ptr root = read_content(row);
    if (!root) return "<refused>";
    return "\\B{" + write_children(root.get()) + "}";
  }
  // Error code of a template's body reader on `body` (0 when it reads).
  uint32_t read_error(const ceqn_element& element, const ceqn_args& args, const std::string& body) {
    ceqn_import_mgr reader;
    reader.begin(body);
    try {
      ceq_ptr node(element.read_native(reader, args, 0));
    } catch (const vq_error& e) {
      return e.code();
    }
    return 0;
  }
};

const char* const k_rows[] = {
    "\\B{\\T(0,2){\\B{\\C(x)}\\V(3)\\V(4)}}",
    "\\B{\\T(0,2,-1){\\B{}\\V(5)\\V(6)}}",
    "\\B{\\T(1,0){\\B{}\\V(22)}}",
    "\\B{\\T(1,-1){\\B{}\\V(3)}}",  // an out-of-range mode survives
    "\\B{\\T(2,4,3){\\B{}\\V(12)}}",
    "\\B{\\T(5,1){\\B{}\\B{}\\V(24)}}",
    "\\B{\\T(3){\\B{}\\B{}\\V(15)}}",
    "\\B{\\T(4,1){\\B{}\\B{}\\V(16)}}",
    "\\B{\\T(45,2){\\B{}\\V(20)}}",
    "\\B{\\T(46){\\B{\\C(x)}\\V(23)}}",
    "\\B{\\T(46,1){\\B{}\\V(41)}}",
    "\\B{\\T(53){\\B{}\\VS(523)}}",
    "\\B{\\T(40){\\B{}\\B{}\\V(30)}}",
    "\\B{\\T(41,1){\\B{}\\V(45)}}",
    "\\B{\\T(42){\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}\\V(29)}}",
    "\\B{\\T(43){\\B{}\\V(52)}}",
    "\\B{\\T(44){\\B{}\\V(30)}}",
    "\\B{\\T(52){\\B{}\\B{}}}",
    "\\B{\\T(63,2){\\B{}\\V(31)}}",
};

TEST_F(DecorationNativeTest, EveryTemplateRoundTrips) {
  for (const char* row : k_rows) EXPECT_EQ(round_trip(row), row);
}

TEST_F(DecorationNativeTest, EveryTruncationIsRefusedOrReadWithoutLeaks) {
  const int64_t live = ceq::live_count();
  for (const char* row : k_rows) {
    const std::string text = row;
    for (size_t n = 0; n < text.size(); ++n) read_content(text.substr(0, n));
  }
  EXPECT_EQ(ceq::live_count(), live);
}

TEST_F(DecorationNativeTest, FenceHeaderCarriesModeAndSteps) {
  ceq_ptr root = read_content("\\B{\\T(0,3,-2){\\B{}\\V(3)\\V(4)}}");
  ASSERT_NE(root, nullptr);
  const auto* info = static_cast<const cinfo_align*>(root->child->info);
  EXPECT_EQ(info->mode, 3);
  EXPECT_EQ(info->align_value, -2);
  EXPECT_EQ(info->align, 0);
  // The middle bar may omit its mode, and is written with it.
  EXPECT_EQ(round_trip("\\B{\\T(5){\\B{}\\B{}\\V(22)}}"), "\\B{\\T(5,0){\\B{}\\B{}\\V(22)}}");
}

TEST_F(DecorationNativeTest, FenceHeaderErrors) {
  const std::string body = "{\\B{}\\V(3)\\V(4)}";
  EXPECT_EQ(read_error(ctempl_left_right::instance, {"0", "2"}, body), 0u);
  EXPECT_EQ(read_error(ctempl_left_right::instance, {"0"}, body), vq_err_malformed_text);
  EXPECT_EQ(read_error(ctempl_left_right::instance, {"0", "x"}, body), vq_err_malformed_number);
  EXPECT_EQ(read_error(ctempl_left_right::instance, {"0", "2", "-"}, body), vq_err_malformed_number);
  EXPECT_EQ(read_error(ctempl_mid::instance, {"5"}, "{\\B{}\\B{}\\V(22)}"), 0u);
}

TEST_F(DecorationNativeTest, ChildrenTakeTheirBoxSubtypesAndLevels) {
  struct level_case {
    const char* row;
    int32_t index, box_subtype, level;
  };
  const level_case cases[] = {
      {"\\B{\\T(3){\\B{}\\B{}\\V(15)}}", 1, 2, 1},
      {"\\B{\\T(4){\\B{}\\B{}\\V(16)}}", 1, 1, 1},
      {"\\B{\\T(40){\\B{}\\B{}\\V(30)}}", 0, 1, 1},
      {"\\B{\\T(40){\\B{}\\B{}\\V(30)}}", 1, 2, 1},
      {"\\B{\\T(40){\\B{}\\B{}\\V(30)}}", 2, 30, 0},
      {"\\B{\\T(42){\\B{}\\V(30)}}", 0, 2, 1},
      {"\\B{\\T(41){\\B{}\\V(30)}}", 0, 1, 1},
      {"\\B{\\T(0,2){\\B{}\\V(3)\\V(4)}}", 2, 4, 0},
  };
  for (const level_case& c : cases) {
    ceq_ptr root = read_content(c.row);
    ASSERT_NE(root, nullptr) << c.row;
    ceq* child = root->child->child;
    for (int32_t i = 0; i < c.index; ++i) child = child->next;
    EXPECT_EQ(child->subtype, c.box_subtype) << c.row << " " << c.index;
    EXPECT_EQ(child->level, c.level) << c.row << " " << c.index;
  }
}

TEST_F(DecorationNativeTest, MalformedBodiesAreRefusedWithoutLeaks) {
  const char* rows[] = {
      "\\B{\\T(0){\\B{}\\V(3)\\V(4)}}",         // fence without its mode
      "\\B{\\T(0,z){\\B{}\\V(3)\\V(4)}}",       // mode not a number
      "\\B{\\T(0,2){\\B{}\\V(3)}}",             // second glyph missing
      "\\B{\\T(1,2)\\B{}\\V(3)}}",              // no opening brace
      "\\B{\\T(46){\\B{}\\B{}}}",               // box in the glyph slot
      "\\B{\\T(46){\\B{}\\V(23)\\V(23)}}",      // one child too many
      "\\B{\\T(53){\\B{}\\V(23)}}",             // glyph in the wide-symbol slot
      "\\B{\\T(40){\\B{}\\V(30)}}",             // upper text missing
      "\\B{\\T(52){\\B{}\\V(30)}}",             // glyph in a box slot
      "\\B{\\T(63,2){\\B{}\\V(31)",             // text ends inside
  };
  const int64_t live = ceq::live_count();
  for (const char* row : rows) EXPECT_EQ(round_trip(row), "<refused>") << row;
  EXPECT_EQ(ceq::live_count(), live);
}

}  // namespace
