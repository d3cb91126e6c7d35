#include "core/base/mychar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"

namespace {

using vq::platform::fake_face;
using vq::platform::fake_glyph;

constexpr const char* k_long_face = "VQMeasureFaceWithAVeryLongNam";  // 29 bytes

// Faces in thousandths of an em; measured at an em of 1000 device units
// (10 pt at 10000 %) the table values come back unchanged.
class MeasureChar : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_face vq = vq::platform::default_fake_face();  // "VQFake"
    vq.glyphs['-'] = fake_glyph{333, 20, 310, 200, 260};
    vq.glyphs['n'] = fake_glyph{520, 30, 490, 0, 450};
    vq.glyphs['M'] = fake_glyph{890, 10, 880, 0, 700};
    vq.glyphs['0'] = fake_glyph{500, 40, 460, -10, 690};
    fake_face plain;
    plain.family = "Plain";
    plain.ascent = 900;
    plain.glyphs[150] = fake_glyph{600, 0, 600, 230, 280};  // en dash of Windows-1252
    plain.glyphs['n'] = fake_glyph{555, 5, 505, 0, 450};
    fake_face longname;
    longname.family = std::string(k_long_face) + "ab";  // exactly 31 bytes
    longname.ascent = 950;
    vq::platform::set_font_service_for_tests(
        std::make_unique<vq::platform::fake_font_engine>(std::vector<fake_face>{vq, plain, longname}));
  }
  void TearDown() override { vq::platform::reset_font_service(); }

  static mychar measured(const char* face, uint16_t code, float size = 10.0f, float scale = 10000.0f) {
    mychar c;
    c.face = face;
    c.size = size;
    c.code = code;
    c.measure(scale);
    return c;
  }
};

TEST_F(MeasureChar, InkBoxFromGlyphMetrics) {
  const mychar c = measured("VQFake", 'A');
  EXPECT_EQ(c.ascent, 800);
  EXPECT_EQ(c.descent, 200);
  EXPECT_EQ(c.advance, 500);
  EXPECT_EQ(c.bearing, 50);
  EXPECT_TRUE(c.ink.equals_rect(myrect(0, 0, 400, 700)));
  EXPECT_EQ(c.code, 'A');
}

TEST_F(MeasureChar, SpaceAndMissingGlyphFallBackToTextMetrics) {
  const mychar space = measured("VQFake", ' ');
  EXPECT_EQ(space.advance, 250);
  EXPECT_EQ(space.bearing, 0);
  EXPECT_TRUE(space.ink.equals_rect(myrect(0, 0, 500, 800)));  // average width x ascent

  const mychar missing = measured("VQFake", 5);  // codes below 32 have no glyph
  EXPECT_EQ(missing.advance, 500);
  EXPECT_EQ(missing.bearing, 0);
  EXPECT_TRUE(missing.ink.equals_rect(myrect(0, 0, 500, 1000)));  // average width x text height
}

TEST_F(MeasureChar, DashesKeepMinusHeightWithReferenceWidth) {
  struct Case {
    const char* face;
    uint16_t code;
    int32_t advance, bearing;
    myrect ink;
  };
  const Case cases[] = {
      {"VQFake", 464, 520, 30, myrect(0, 200, 460, 260)},  // minus as wide as 'n'
      {"VQFake", 465, 890, 10, myrect(0, 200, 870, 260)},  // as wide as 'M'
      {"VQFake", 301, 500, 40, myrect(0, 200, 420, 260)},  // as wide as '0'
      {"VQFake", 208, 500, 50, myrect(0, 0, 400, 700)},    // 208 and 209 are Ð and Ñ: their own glyphs
      {"VQFake", 209, 500, 50, myrect(0, 0, 400, 700)},
      {"Plain", 150, 600, 0, myrect(0, 230, 600, 280)},    // the code page's en dash is its own glyph
      {"Plain", 464, 555, 5, myrect(0, 0, 500, 700)},      // default '-' box, 'n' width
  };
  for (const Case& c : cases) {
    const mychar m = measured(c.face, c.code);
    EXPECT_EQ(m.advance, c.advance) << c.face << " " << c.code;
    EXPECT_EQ(m.bearing, c.bearing) << c.face << " " << c.code;
    EXPECT_TRUE(m.ink.equals_rect(c.ink)) << c.face << " " << c.code << ": " << m.ink.left << "," << m.ink.top << ","
                                          << m.ink.right << "," << m.ink.bottom;
    EXPECT_EQ(m.code, c.code);  // the stored code is kept
  }
}

TEST_F(MeasureChar, ScaleRoundsTheEmAndFaceIsCutTo31Bytes) {
  myfont f("VQFake", 0, 12.0f);
  f.measure(50.0f);  // em round_to_int(6.0) = 6: ascent lround(4.8) = 5
  EXPECT_EQ(f.ascent, 5);
  EXPECT_EQ(f.descent, 1);

  const std::string forty = std::string(k_long_face) + "ab" + "XXXXXXXXX";
  ASSERT_EQ(forty.size(), 40u);
  const mychar c = measured(forty.c_str(), 'A');
  EXPECT_EQ(c.ascent, 950);  // the 31-byte face, not the substitute
}

TEST_F(MeasureChar, NoFontLeavesPreviousMetrics) {
  mychar c;
  c.face = "VQFake";
  c.code = 'A';
  c.ascent = 11;
  c.advance = 22;
  c.measure(100.0f);  // size 0: nothing to measure
  EXPECT_EQ(c.ascent, 11);
  EXPECT_EQ(c.advance, 22);
}

TEST(CharRecord, AssignCopiesGlyphAndFont) {
  mychar a;
  a.face = "F";
  a.size = 9.0f;
  a.face_flags = 3;
  a.code = 65;
  a.advance = 7;
  a.bearing = -1;
  a.set_ink_rect(1, 2, 3, 4);
  mychar b;
  b.size = 5.0f;
  b.assign(a);
  EXPECT_EQ(b.code, 65);
  EXPECT_EQ(b.advance, 7);
  EXPECT_EQ(b.bearing, -1);
  myrect r;
  EXPECT_TRUE(b.get_ink_rect(r).equals_rect(myrect(1, 2, 3, 4)));
  EXPECT_EQ(b.size, 9.0f);
  EXPECT_EQ(b.face_flags, 3);
  EXPECT_TRUE(string_equals_text(b.face, "F"));
}

}  // namespace
