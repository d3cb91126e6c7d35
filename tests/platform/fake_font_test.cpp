/*
 * Pins down the made-up font back end that other tests measure with. Fonts come from create_font,
 * which scales a face's table of 1000-unit glyph boxes to the height and width asked for. Metrics,
 * outlines and the search for a face holding a character are then checked against numbers worked
 * out by hand.
 */
#include "platform/fonts/fake_font_engine.h"

#include <gtest/gtest.h>

namespace vq::platform {
namespace {

TEST(FakeFont, MetricsScaleFromTheTable) {
  fake_font_engine fonts;
  struct row {
    // Width 0 keeps the natural proportions. Any other width is the average asked for: 100 against
    // a natural 50 at height 100 doubles x alone, so ink 5..45 becomes 10..90 and the advance 50
    // becomes 100, while the ink stays 70 high.
    std::int32_t height, width;
    text_metrics tm;
    glyph_metrics gm;  // of 'M': default box 50..450 x 0..700, advance 500
  };
  // clang-format off
  const row rows[] = {
      {1000, 0,   {800, 200, 1000, 0, 0, 500, 500}, {400, 700, 50, 700, 500, 0}},
      {100,  0,   {80, 20, 100, 0, 0, 50, 50},      {40, 70, 5, 70, 50, 0}},
      {10,   0,   {8, 2, 10, 0, 0, 5, 5},           {5, 7, 0, 7, 5, 0}},     // 0.5 .. 4.5 grows to 0 .. 5
      {100,  100, {80, 20, 100, 0, 0, 100, 100},    {80, 70, 10, 70, 100, 0}},  // twice as wide
  };
  // clang-format on
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "height " << r.height << " width " << r.width);
    const auto f = fonts.create_font({"VQFake", r.height, r.width});
    ASSERT_TRUE(f);
    const text_metrics tm = f->metrics();
    EXPECT_EQ(tm.ascent, r.tm.ascent);
    EXPECT_EQ(tm.descent, r.tm.descent);
    EXPECT_EQ(tm.height, r.tm.height);
    EXPECT_EQ(tm.ave_char_width, r.tm.ave_char_width);
    EXPECT_EQ(f->glyph_metrics_for('M'), r.gm);
  }
}

TEST(FakeFont, SpaceIsAnEmptyGlyphAndControlCodesAreMissing) {
  fake_font_engine fonts;
  const auto f = fonts.create_font({"VQFake", 1000});
  // A glyph without ink still reports a 1 x 1 box at the origin; only its advance, 250, carries a
  // size.
  EXPECT_EQ(f->glyph_metrics_for(' '), (glyph_metrics{1, 1, 0, 0, 250, 0}));
  EXPECT_FALSE(f->glyph_metrics_for(7).has_value());
  EXPECT_FALSE(f->outline(7).has_value());
  EXPECT_FALSE(f->glyph_metrics_for(0x82A0).has_value());  // no double-byte glyphs
}

TEST(FakeFont, PerFaceOverridesAndSubstitute) {
  fake_face symbols;
  symbols.family = "VQSymbols";
  symbols.symbol_encoded = true;
  // Advance 600, x 0..600, y -100..300: at height 100 that is 60 wide, 40 high, with the top 30
  // above the baseline.
  symbols.glyphs['a'] = fake_glyph{600, 0, 600, -100, 300};
  fake_font_engine fonts;
  fonts.add_face(symbols);

  const auto f = fonts.create_font({"vqsymbols", 100});
  EXPECT_EQ(f->family(), "VQSymbols");
  EXPECT_TRUE(f->is_symbol_encoded());
  EXPECT_EQ(f->glyph_metrics_for('a'), (glyph_metrics{60, 40, 0, 30, 60, 0}));

  // An unknown face yields a substitute, not null, so only family() tells that the request was not
  // met.
  const auto missing = fonts.create_font({"No Such Face", 100});
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->family(), "VQFake");
  EXPECT_TRUE(fonts.is_font_installed("VQSymbols"));
  EXPECT_FALSE(fonts.is_font_installed("No Such Face"));
  EXPECT_EQ(fonts.font_families(), (std::vector<std::string>{"VQFake", "VQSymbols"}));
}

TEST(FakeFont, RefusesHeightsAndWidthsOutOfRange) {
  fake_font_engine fonts;
  // One value is out of range in each pair; width 0 is valid and means the natural width.
  for (const auto& [h, w] : {std::pair{0, 0}, {-12, 0}, {40000, 0}, {12, -1}, {12, 40000}}) {
    EXPECT_FALSE(fonts.create_font({"VQFake", h, w})) << h << " " << w;
  }
}

TEST(FakeFont, FaceNameIsCutTo31Bytes) {
  fake_font_engine fonts;
  const std::string long_name(40, 'x');
  const auto f = fonts.create_font({long_name, 12});
  EXPECT_EQ(f->request().face, long_name.substr(0, 31));
}

TEST(FakeFont, OutlineIsTheInkBoxYDown) {
  fake_font_engine fonts;
  const auto out = fonts.create_font({"VQFake", 1000})->outline('M');
  ASSERT_TRUE(out && out->contours.size() == 1);
  // With y growing downwards, the ink top 700 above the baseline becomes -700.
  EXPECT_EQ(out->contours[0].start, (outline_point{50, -700}));
  EXPECT_EQ(out->contours[0].segments.size(), 4u);
  EXPECT_DOUBLE_EQ(out->advance_x, 500);
}

TEST(FakeFont, CharactersAreFoundInTheFaceAskedForElseInTheFirstThatHoldsThem) {
  fake_face text = default_fake_face();
  fake_face symbols = default_fake_face();
  symbols.family = "Symbols";
  symbols.symbol_encoded = true;
  symbols.characters = {0x0101};
  fake_face first = default_fake_face();
  first.family = "First";
  first.characters = {0x0101};
  fake_face second = default_fake_face();
  second.family = "Second";
  second.characters = {0x0101, 0x0283};
  // The order of this list decides the fallback: First and Second both hold 0x0101, and First wins
  // unless Second is the face asked for.
  fake_font_engine fonts({text, symbols, first, second});
  EXPECT_EQ(fonts.family_for_char({"Second", 10}, 0x0101), "Second");
  EXPECT_EQ(fonts.family_for_char({"VQFake", 10}, 0x0101), "First");  // never the symbol face
  EXPECT_EQ(fonts.family_for_char({"VQFake", 10}, 0x0283), "Second");
  EXPECT_EQ(fonts.family_for_char({"VQFake", 10}, 0x0378), "");
  const auto f = fonts.create_font({"First", 1000});
  EXPECT_TRUE(f->glyph_metrics_for(unicode_font_code(0x0101)).has_value());
  EXPECT_FALSE(f->glyph_metrics_for(unicode_font_code(0x0283)).has_value());
}

}  // namespace
}  // namespace vq::platform
