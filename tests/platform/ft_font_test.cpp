// The real back-end on Debian's fonts and on a symbol-encoded test font made
// at build time (tests/data/fonts/make_test_font.py).
#include "platform/fonts/ft_font_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fontconfig/fontconfig.h>
#include <string>
#include <vector>

#include "platform/fonts/ft_font.h"
#include "platform/fonts/outline_bounds.h"

namespace vq::platform {
namespace {

// Liberation Serif 2 (fonts-liberation2): 2048 units per em; "M" ink box
// x 59..1761, y 0..1341, advance 1821; OS/2 win ascent 1825, descent 443,
// average width 1124; hhea line gap 87.
constexpr std::int32_t em = 2048;

TEST(FtFont, InkBoxOfMInLiberationSerif) {
  ft_font_engine fonts;
  struct row {
    std::int32_t height;
    glyph_metrics m;
  };
  const row rows[] = {
      {em, {1702, 1341, 59, 1341, 1821, 0}},  // one device unit per font unit
      {100, {84, 66, 2, 66, 89, 0}},           // 2.88..85.99 grows to 2..86; top 65.48 -> 66
  };
  for (const row& r : rows) {
    const auto f = fonts.create_font({"Liberation Serif", r.height});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->family(), "Liberation Serif");
    EXPECT_FALSE(f->is_symbol_encoded());
    EXPECT_EQ(f->glyph_metrics_for('M'), r.m) << "height " << r.height;
  }
}

TEST(FtFont, TextMetricsFollowTheWindowsTables) {
  ft_font_engine fonts;
  const text_metrics tm = fonts.create_font({"Liberation Serif", em})->metrics();
  EXPECT_EQ(tm.ascent, 1825);
  EXPECT_EQ(tm.descent, 443);
  EXPECT_EQ(tm.height, 1825 + 443);
  EXPECT_EQ(tm.internal_leading, 1825 + 443 - em);
  EXPECT_EQ(tm.external_leading, 87);
  EXPECT_EQ(tm.ave_char_width, 1124);
}

TEST(FtFont, ForcedWidthStretchesHorizontallyOnly) {
  ft_font_engine fonts;
  const auto natural = fonts.create_font({"Liberation Serif", 200});
  const std::int32_t avg = natural->metrics().ave_char_width;
  const auto wide = fonts.create_font({"Liberation Serif", 200, 3 * avg});
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->metrics().ave_char_width, 3 * avg);
  EXPECT_EQ(wide->metrics().ascent, natural->metrics().ascent);
  const glyph_metrics n = *natural->glyph_metrics_for('M');
  const glyph_metrics w = *wide->glyph_metrics_for('M');
  // avg is rounded: 3 x avg is within 3 units of 3 x the exact average.
  EXPECT_NEAR(double(w.cell_inc_x), 3.0 * n.cell_inc_x, 6.0);
  EXPECT_NEAR(double(w.black_box_x), 3.0 * n.black_box_x, 6.0);
  EXPECT_EQ(w.black_box_y, n.black_box_y);
  EXPECT_EQ(w.origin_y, n.origin_y);
}

TEST(FtFont, SpaceAndMissingCodes) {
  ft_font_engine fonts;
  const auto f = fonts.create_font({"Liberation Serif", 100});
  const auto space = f->glyph_metrics_for(' ');
  ASSERT_TRUE(space);
  EXPECT_EQ(space->black_box_x, 1u);
  EXPECT_EQ(space->black_box_y, 1u);
  EXPECT_EQ(space->origin_y, 0);
  EXPECT_GT(space->cell_inc_x, 0);
  // 129 is undefined in Windows-1252; 0x80 is the euro sign.
  EXPECT_FALSE(f->glyph_metrics_for(129).has_value());
  EXPECT_TRUE(f->glyph_metrics_for(0x80).has_value());
  EXPECT_NE(f->glyph_index(0x80), f->glyph_index('E'));
}

// Fonts and their glyph metrics are kept once made, per face, height, width,
// weight and slant (and the quality, for the font): fonts that differ in any
// one of them (asked in turn, each twice) are their own and answer with their
// own outline's metrics, never with another font's.
TEST(FtFont, KeptGlyphMetricsBelongToTheirOwnFont) {
  ft_font_engine fonts;
  const font_request base{"Liberation Serif", 100};
  std::vector<font_request> requests{base};
  auto vary = [&](auto change) {
    font_request r = base;
    change(r);
    requests.push_back(r);
  };
  vary([](font_request& r) { r.face = "Liberation Sans"; });
  vary([](font_request& r) { r.height = 101; });
  vary([](font_request& r) { r.width = 120; });
  vary([](font_request& r) { r.weight = 700; });
  vary([](font_request& r) { r.italic = true; });
  vary([](font_request& r) { r.quality = nonantialiased_quality; });  // measures as the base
  for (int round = 0; round < 2; ++round) {
    for (const font_request& r : requests) {
      SCOPED_TRACE(testing::Message() << r.face << " " << r.height << " " << r.width << " " << r.weight << " "
                                      << r.italic << " round " << round);
      const auto f = fonts.create_font(r);
      ASSERT_TRUE(f);
      const font_request& made = f->request();
      EXPECT_TRUE(made.face == r.face && made.height == r.height && made.width == r.width &&
                  made.weight == r.weight && made.italic == r.italic && made.quality == r.quality);
      for (const std::uint16_t code : {std::uint16_t('M'), std::uint16_t('f'), std::uint16_t(0x80)}) {
        const auto out = f->outline(code);
        ASSERT_TRUE(out);
        EXPECT_EQ(f->glyph_metrics_for(code), metrics_from_outline(*out)) << code;
      }
      EXPECT_FALSE(f->glyph_metrics_for(129).has_value());
      EXPECT_FALSE(f->glyph_metrics_for(0x8241).has_value());
    }
  }
  // The variants do measure apart, so a key missing one of them would show.
  const auto m = [&](size_t i) { return fonts.create_font(requests[i])->glyph_metrics_for('M'); };
  for (size_t i = 1; i + 1 < requests.size(); ++i) EXPECT_NE(m(i), m(0)) << i;
}

TEST(FtFont, OutlineMatchesTheMetrics) {
  ft_font_engine fonts;
  const auto f = fonts.create_font({"Liberation Serif", em});
  const auto out = f->outline('M');
  ASSERT_TRUE(out);
  ASSERT_FALSE(out->contours.empty());
  double top = 0, left = 1e9;
  for (const auto& c : out->contours) {
    top = std::min(top, c.start.y);
    left = std::min(left, c.start.x);
    for (const auto& s : c.segments) {
      top = std::min(top, s.p[0].y);
      left = std::min(left, s.p[0].x);
    }
  }
  EXPECT_DOUBLE_EQ(top, -1341.0);  // y down: the ink top is above the baseline
  EXPECT_DOUBLE_EQ(left, 59.0);
  EXPECT_DOUBLE_EQ(out->advance_x, 1821.0);
}

TEST(FtFont, SyntheticItalicSlantsAFaceWithoutItalic) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  const auto upright = fonts.create_font({"VQSymbolTest", 1000});
  const auto slanted = fonts.create_font({"VQSymbolTest", 1000, 0, 400, true});
  // Box 100..200 x 0..700 sheared by 0.2: the top moves right by 140.
  EXPECT_EQ(upright->glyph_metrics_for('A'), (glyph_metrics{100, 700, 100, 700, 300, 0}));
  EXPECT_EQ(slanted->glyph_metrics_for('A'), (glyph_metrics{240, 700, 100, 700, 300, 0}));
}

TEST(FtFont, SyntheticBoldWidensAFaceWithoutBold) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  const auto bold = fonts.create_font({"VQSymbolTest", 1000, 0, 700});
  const glyph_metrics m = *bold->glyph_metrics_for('A');
  // Emboldened by 1000 / 24 = 41 units, which the advance gains too.
  EXPECT_EQ(m.cell_inc_x, 300 + 41);
  EXPECT_GT(m.black_box_x, 100u);
  EXPECT_GE(m.black_box_y, 700u);
}

TEST(FtFont, SymbolFontResolvesByteCodesThroughItsSymbolMap) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  const auto f = fonts.create_font({"VQSymbolTest", 100});
  ASSERT_TRUE(f);
  ASSERT_EQ(f->family(), "VQSymbolTest");
  EXPECT_TRUE(f->is_symbol_encoded());
  EXPECT_EQ(f->metrics().ascent, 80);
  EXPECT_EQ(f->metrics().descent, 20);
  EXPECT_EQ(f->glyph_metrics_for(0x41), (glyph_metrics{10, 70, 10, 70, 30, 0}));
  EXPECT_EQ(f->glyph_metrics_for(0x61), (glyph_metrics{60, 30, 5, 20, 70, 0}));
  EXPECT_EQ(f->glyph_metrics_for(0x20), (glyph_metrics{1, 1, 0, 0, 25, 0}));
  EXPECT_FALSE(f->glyph_metrics_for(0x42).has_value());
  EXPECT_FALSE(f->glyph_metrics_for(0x8241).has_value());  // no double-byte codes in a symbol face
}

TEST(FtFont, IsInstalledNeedsAnExactFamily) {
  ft_font_engine fonts;
  struct row {
    const char* face;
    bool installed;
  };
  // clang-format off
  const row rows[] = {
      {"Liberation Serif", true},
      {"liberation serif", true},   // case does not matter
      {"Times New Roman",  true},   // metric alias of Liberation Serif
      {"Arial",            true},
      {"Courier New",      true},
      {"Liberation",       false},  // no partial names
      {"LiberationSerif",  false},
      {"No Such Face 42",  false},
      {"",                 false},
  };
  // clang-format on
  for (const row& r : rows) EXPECT_EQ(fonts.is_font_installed(r.face), r.installed) << r.face;
  const auto families = fonts.font_families();
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Sans"), families.end());
}

TEST(FtFont, AddedFolderMakesItsFacesInstalled) {
  ft_font_engine fonts;
  EXPECT_FALSE(fonts.is_font_installed("VQSymbolTest"));
  const auto before = fonts.create_font({"VQSymbolTest", 30});
  ASSERT_TRUE(before);
  EXPECT_NE(before->family(), "VQSymbolTest");  // a substitute, as GDI gives
  EXPECT_EQ(fonts.create_font({"VQSymbolTest", 30}), before);  // equal requests share a font
  EXPECT_FALSE(fonts.add_font_dir("/no/such/folder"));
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  EXPECT_TRUE(fonts.is_font_installed("VQSymbolTest"));
  EXPECT_EQ(fonts.create_font({"VQSymbolTest", 30})->family(), "VQSymbolTest");
}

// The GUI toolkit asks the process's own fontconfig configuration.
std::string process_match(const char* family) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* m = FcFontMatch(nullptr, p, &result);
  std::string name;
  FcChar8* found = nullptr;
  if (m != nullptr && FcPatternGetString(m, FC_FAMILY, 0, &found) == FcResultMatch)
    name = reinterpret_cast<const char*>(found);
  if (m != nullptr) FcPatternDestroy(m);
  FcPatternDestroy(p);
  return name;
}

TEST(FtFont, AddedFolderReachesTheProcessConfiguration) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  EXPECT_EQ(process_match("VQSymbolTest"), "VQSymbolTest");
}

TEST(FtFont, StoredFaceNamesAreWindows1252OrUtf8) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  EXPECT_TRUE(fonts.is_font_installed("VQT\xEBst"));    // Windows-1252 e-diaeresis
  EXPECT_TRUE(fonts.is_font_installed("VQT\xC3\xABst"));  // the same name in UTF-8
  EXPECT_FALSE(fonts.is_font_installed("VQTest"));
  const auto f = fonts.create_font({"VQT\xEBst", 100});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->family(), "VQT\xC3\xABst");
  EXPECT_FALSE(f->is_symbol_encoded());
  EXPECT_EQ(f->glyph_metrics_for('A'), (glyph_metrics{10, 70, 10, 70, 30, 0}));
}

TEST(FtFont, AliasesResolveToLiberation) {
  ft_font_engine fonts;
  struct row {
    const char* face;
    const char* family;
  };
  const row rows[] = {{"Times New Roman", "Liberation Serif"},
                      {"Arial", "Liberation Sans"},
                      {"Courier New", "Liberation Mono"}};
  for (const row& r : rows) EXPECT_EQ(fonts.create_font({r.face, 20})->family(), r.family);
}

TEST(FtFont, UnicodeCodesNameCharactersBeyondTheCodePage) {
  ft_font_engine fonts;
  const auto f = fonts.create_font({"Liberation Serif", 100});
  ASSERT_TRUE(f);
  // U+0101 is a glyph of the face; 0x0101 as a font code is a double-byte code, which it is not.
  EXPECT_TRUE(f->glyph_index(unicode_font_code(0x0101)).has_value());
  EXPECT_FALSE(f->glyph_index(0x0101).has_value());
  EXPECT_TRUE(f->glyph_metrics_for(unicode_font_code(0x0283)).has_value());
  EXPECT_EQ(f->glyph_index(unicode_font_code('A')), f->glyph_index('A'));
  for (char32_t none : {char32_t(0x0378), char32_t(0xD800), char32_t(0x110000)}) {
    EXPECT_FALSE(f->glyph_index(unicode_font_code(none)).has_value()) << std::hex << static_cast<uint32_t>(none);
  }
}

TEST(FtFont, ACharacterIsFoundInTheFaceAskedForElseInOneThatHoldsIt) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  // The face asked for holds it.
  EXPECT_EQ(fonts.family_for_char({"Liberation Serif", 10}, 0x0283), "Liberation Serif");
  // A symbol face holds no character: another face does, and draws it.
  for (const char* face : {"VQSymbolTest", "VQT\xEBst"}) {
    const std::string found = fonts.family_for_char({face, 10}, 0x0283);
    ASSERT_FALSE(found.empty()) << face;
    EXPECT_NE(found, face);
    const auto f = fonts.create_font({found, 10});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->family(), found);
    EXPECT_FALSE(f->is_symbol_encoded());
    EXPECT_TRUE(f->glyph_index(unicode_font_code(0x0283)).has_value()) << found;
  }
  // No face holds an unassigned code point, a surrogate or what lies past U+10FFFF.
  for (char32_t none : {char32_t(0x0378), char32_t(0xD800), char32_t(0x110000)}) {
    EXPECT_EQ(fonts.family_for_char({"Liberation Serif", 10}, none), "") << std::hex << static_cast<uint32_t>(none);
  }
}

TEST(FtFont, GenericFamilyFollowsPitchAndPanose) {
  ft_font_engine fonts;
  struct row {
    const char* face;
    const char* generic;
  };
  const row rows[] = {{"Liberation Serif", "serif"}, {"Liberation Sans", "sans-serif"},
                      {"Liberation Mono", "monospace"}};
  for (const row& r : rows) {
    const auto f = std::dynamic_pointer_cast<const ft_font>(fonts.create_font({r.face, 20}));
    ASSERT_TRUE(f) << r.face;
    EXPECT_STREQ(f->generic_family(), r.generic) << r.face;
  }
}

}  // namespace
}  // namespace vq::platform
