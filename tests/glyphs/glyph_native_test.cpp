// The "\V" pieces of the stretchy glyphs: reading, writing, the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "glyphs/cvariable_integral.h"
#include "glyphs/cvariable_ulcorner.h"
#include "glyphs/cvariable_unknown.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"
#include "tests/glyphs/stretch_glyph_fixture.h"

namespace {

class GlyphNativeTest : public StretchGlyphTest {
 protected:
  void SetUp() override {
    StretchGlyphTest::SetUp();
    messages = static_cast<vq::platform::recording_notifier*>(
        &vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>()));
  }
  void TearDown() override {
    vq::platform::reset_notifier();
    StretchGlyphTest::TearDown();
  }
  vq::platform::recording_notifier* messages = nullptr;
};

// Subtypes of the fences, brackets, corners, angles, radicals and braces.
constexpr int32_t k_plain[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               33, 34, 39, 40, 41, 42, 62, 63, 64, 65, 66, 67, 68};

TEST_F(GlyphNativeTest, PlainGlyphsRoundTripWithTheirSubtype) {
  for (int32_t sub : k_plain) {
    const std::string body = "\\V(" + std::to_string(sub) + ")";
    ceq_ptr root = read_content("\\B{" + body + "}");
    ASSERT_NE(root, nullptr) << body;
    ASSERT_NE(root->child, nullptr) << body;
    const ceq* g = root->child;
    EXPECT_EQ(g->kind, ceq_kind_variable);
    EXPECT_EQ(g->subtype, sub);
    EXPECT_EQ(g->value, 0);
    EXPECT_EQ(write_children(root.get()), body);
  }
}

TEST_F(GlyphNativeTest, AttributesAndLevelsSurvive) {
  const std::string body = "\\V[,,,,,,,2,3,](7)"  /* face bits written doubled: 2 is bold */;
  ceq_ptr root = read_content("\\B{" + body + "}");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->child->font.face_flags, myfont::face_bold);
  EXPECT_EQ(write_children(root.get()), body);
}

TEST_F(GlyphNativeTest, IntegralsCarryTheirCount) {
  struct row {
    const char* in;
    const char* out;
  };
  const row rows[] = {
      {"\\V(1,1)", "\\V(1,1)"},   {"\\V(1,3)", "\\V(1,3)"},   {"\\V(2,2)", "\\V(2,2)"},
      {"\\V(43,1)", "\\V(43,1)"}, {"\\V(44,4)", "\\V(44,4)"},
      {"\\V(1,x)", "\\V(1,1)"},   // not a number: one sign
      {"\\V(1,0)", "\\V(1,1)"},   // no signs would leave a box narrower than its sign
      {"\\V(1,-7)", "\\V(1,1)"},
      {"\\V(2,99999999)", "\\V(2,4)"},  // an endless row of signs is cut
  };
  for (const row& r : rows) {
    ceq_ptr root = read_content(std::string("\\B{") + r.in + "}");
    ASSERT_NE(root, nullptr) << r.in;
    EXPECT_EQ(write_children(root.get()), r.out) << r.in;
  }
}

TEST_F(GlyphNativeTest, IntegralWithoutItsCountIsMalformed) {
  EXPECT_EQ(read_content("\\B{\\V(1)}"), nullptr);
  EXPECT_EQ(read_content("\\B{\\V(43)}"), nullptr);
}

TEST_F(GlyphNativeTest, SubtypesFromSixtyNineOnAreRefusedWithAMessage) {
  for (const char* body : {"\\V(69)", "\\V(70)", "\\V(-1)"}) {
    messages->clear();
    ceq_ptr root = read_content(std::string("\\B{") + body + "}");
    EXPECT_EQ(messages->count(vq::platform::recording_notifier::kind::ok), 1u) << body;
    if (root && root->child) {
      // The reader keeps a fallback glyph so that the template around it stays whole.
      EXPECT_EQ(root->child->subtype, -1) << body;
    }
  }
}

TEST_F(GlyphNativeTest, FallbackAndAliasWriteTheirOwnSubtype) {
  ceq_ptr box(ceq::create(ceq_kind_box, 0, 0));
  ceq* u = cvariable_unknown::make_node();
  ceq* alias = cvariable::make_glyph(69, 0, true);
  box->child = u;
  u->parent = box.get();
  u->next = alias;
  alias->prev = u;
  alias->parent = box.get();
  EXPECT_EQ(write_children(box.get()), "\\V(70)\\V(69)");
  EXPECT_EQ(get_node_element(alias), &cvariable_ulcorner::instance);
}

TEST_F(GlyphNativeTest, TextWithAFallbackGlyphStaysReadable) {
  ceq_ptr root = read_content("\\B{\\C(a)\\V(70)\\C(b)}");
  ASSERT_NE(root, nullptr);
  const std::string written = write_children(root.get());
  ceq_ptr again = read_content("\\B{" + written + "}");
  ASSERT_NE(again, nullptr) << written;
  EXPECT_EQ(write_children(again.get()), written);
  EXPECT_EQ(written, "\\C(a)\\V(70)\\C(b)");
}

// A glyph of a newer version stands as the fallback glyph, in a row as in a
// template's glyph slot, and is written back as it was read: subtype,
// further arguments and attributes, also from a copy of it.
TEST_F(GlyphNativeTest, GlyphsOfANewerVersionAreWrittenBackAsRead) {
  const char* rows[] = {
      "\\C(a)\\V(75)\\C(b)",
      "\\V(69)",
      "\\V(-1)",
      "\\V(80,3,x)",
      "\\V(81,a\\,b\\))",  // escaped argument bytes stay escaped
      "\\V[,,1,,,,,,,](90)",
      "\\T(0,2){\\B{\\C(x)}\\V(75)\\V(4)}",
      "\\T(57){\\B{\\C(x)}\\V(99,7)}",
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    ceq_ptr root = read_content(std::string("\\B{") + row + "}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(write_children(root.get()), row);
    ceq_ptr copy(doc.clone_node(root.get()));
    EXPECT_EQ(write_children(copy.get()), row);
  }
  // The stand-in itself is the fallback glyph the layout and the drawing know.
  ceq_ptr root = read_content("\\B{\\V(75)}");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->child->subtype, -1);
  EXPECT_EQ(get_node_element(root->child), &cvariable_unknown::instance);
}

// One message for a text, however many unknown glyphs it holds; the next
// text gets its own.
TEST_F(GlyphNativeTest, UnsupportedGlyphsAreToldOncePerText) {
  for (int text = 0; text < 2; ++text) {
    messages->clear();
    ceq_ptr root = read_content("\\B{\\V(70)\\V(71)\\C(a)\\T(1,0){\\B{\\C(x)}\\V(72)}\\V(73)\\V(74)}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(messages->count(vq::platform::recording_notifier::kind::ok), 1u);
  }
}

TEST_F(GlyphNativeTest, EveryOwnedSubtypeHasItsClass) {
  for (int32_t sub : k_plain) {
    ASSERT_NE(get_variable_element(sub), nullptr) << sub;
    EXPECT_EQ(static_cast<const cvariable*>(get_variable_element(sub))->own_subtype(), sub) << sub;
  }
  for (int32_t sub : {1, 2, 43, 44}) EXPECT_NE(get_variable_element(sub), nullptr) << sub;
  EXPECT_EQ(get_variable_element(70), &cvariable_unknown::instance);
  EXPECT_EQ(get_variable_element(69), get_variable_element(63));
}

TEST_F(GlyphNativeTest, WriteOfANullNodeWritesNothing) {
  mystring out;
  EXPECT_EQ(cvariable_integral::instance.write_native(doc, out, nullptr), nullptr);
  EXPECT_EQ(cvariable_unknown::instance.write_native(doc, out, nullptr), nullptr);
  EXPECT_EQ(out.length(), 0u);
}

}  // namespace
