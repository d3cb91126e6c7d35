// Version 3 MTEF: byte fixtures built from the record layouts, and the
// native text each must give.
#include <gtest/gtest.h>

#include "import/mtef/mtef_reader_state.h"
#include "tests/import/mtef_fixture.h"

namespace {

using namespace v3;

class Mtef3 : public MtefTest {};

const std::string X = "\\C[,,0,2,,,,,](x)";
const std::string Y = "\\C[,,0,2,,,,,](y)";
std::string box(const std::string& inner) { return "\\B[,,0,,,,,,]{" + inner + "}"; }

TEST_F(Mtef3, LinesCharactersAndLevels) {
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x'), ch(3, 'y')}), end})), box(X + Y));
  // A SUB record: the level holds for what follows until a FULL record.
  EXPECT_EQ(content(cat({header(), {0x0B}, line({ch(3, 'x'), {0x0A}, ch(3, 'y')}), end})),
            "\\B[,,1,,,,,,]{\\C[,,1,2,,,,,](x)" + Y + "}");
  // An empty line read at once; a null line writes nothing.
  EXPECT_EQ(content(cat({header(), line({}), end})), box(""));
  EXPECT_EQ(content(cat({header(), line({null_line, ch(3, 'x')}), end})), box(X));
}

TEST_F(Mtef3, CharacterTypefaces) {
  struct row {
    int32_t typeface;
    uint8_t code;
    uint8_t options;
    const char* text;
  };
  const row rows[] = {
      {1, 'a', 0, "\\C[,,0,7,,,,,](a)"},
      {1, '(', 0, "\\C[,,0,7,,,,,](\\()"},
      {3, '(', 0, "\\C[,,0,2,,,,,](\\()"},  // escaped too: the native text must stay readable
      {2, 's', 0, "\\C[,,0,1,,,,,](s)"},
      {8, '7', 0, "\\C[,,0,6,,,,,](7)"},
      {8, '7', 1, "\\C[,,0,,,,,,](7)"},  // automatic: no style
      {0, 'q', 0, "\\C[,,0,,,,,,](q)"},
      {-5, 'q', 0, "\\C[,,0,,,,,,](q)"},
      {4, 'a', 0, "\\S[,,0,,,,,,](57)"},
      {5, 'W', 0, "\\S[,,0,,,,,,](29)"},
      {4, '$', 0, ""},
      {6, 0xB1, 0, "\\S[,,0,,,,,,](379)"},
      {11, 0xB2, 0, "\\S[,,0,,,,,,](464)"},
      {6, 0xB4, 0, "\\S[,,0,,,,,,](54)"},  // Unicode: the acute accent
      {22, 'e', 0, "\\V(9)"},
      {22, 0xF2, 0, "\\V(1,1)"},  // the expanding integral on its own: one sign
      {23, 'z', 0, "&"},
      {24, 2, 0, "\\SP(1)"},
      {24, 8, 0, "\\SP(3)"},
      {24, 3, 0, ""},
      {7, 'v', 0, ""},
      {12, 'v', 0, ""},
  };
  for (const row& r : rows) {
    EXPECT_EQ(content(cat({header(), line({ch(r.typeface, r.code, r.options)}), end})), box(r.text))
        << r.typeface << " " << int(r.code);
  }
  // An expanding character without a glyph fails the import.
  EXPECT_EQ(content(cat({header(), line({ch(22, 'z')}), end})), "<fails>");
}

TEST_F(Mtef3, Embellishments) {
  const bytes dot = {0x06, 2}, prime = {0x06, 5}, frown = {0x06, 19};
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x', 2), dot, prime, end}), end})),
            box("\\A(1,5){\\A(2,8){" + X + "}}"));
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x', 2), frown, end}), end})), box(X));
  // A character without text still takes its accents.
  EXPECT_EQ(content(cat({header(), line({ch(4, '$', 2), dot, end}), end})), box("\\A(2,8){}"));
  // A nudge before the type byte is skipped.
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x', 2), {0x86, 0x05, 0xFB, 9}, end}), end})),
            box("\\A(2,12){" + X + "}"));
}

TEST_F(Mtef3, Templates) {
  const bytes lx = line({ch(3, 'x')}), ly = line({ch(3, 'y')});
  const std::string bx = box(X), by = box(Y);
  const bytes sign = ch(6, 0xF2), lparen = ch(22, '('), rparen = ch(22, ')');
  struct row {
    bytes record;
    std::string text;
  };
  const row rows[] = {
      {tmpl(14, 0, 0, {lx, ly}), "\\T(6){" + by + bx + "\\V(23)}"},
      {tmpl(14, 1, 0, {lx, ly}), "\\T(7){" + by + bx + "\\V(23)}"},
      {tmpl(1, 0, 0, {lx, lparen, rparen}), "\\T(0,0){" + bx + "\\V(3)\\V(4)}"},
      {tmpl(1, 1, 0, {lx, lparen}), "\\T(1,0){" + bx + "\\V(3)}"},
      {tmpl(1, 2, 0, {lx, rparen}), "\\T(2,0){" + bx + "\\V(4)}"},
      {tmpl(13, 0, 0, {lx, null_line}), "\\T(11,0){" + bx + "\\V(0)}"},
      {tmpl(13, 0, 0, {lx, ly}), by + "\\T(11,0){" + bx + "\\V(0)}"},
      {tmpl(13, 1, 0, {lx, ly}), "\\T(12,0){" + bx + by + "\\V(0)}"},
      {tmpl(15, 2, 0, {lx, ly}), "\\T(15){" + bx + by + "}"},
      {tmpl(15, 0, 0, {null_line, ly}), "\\T(17){" + by + "}"},
      {tmpl(21, 0, 0, {lx, null_line, null_line, sign}), "\\T(30){" + bx + "\\I[,,0,,,,,,](0,1)}"},
      {tmpl(21, 0, 1, {lx, null_line, null_line, sign}), "\\T(30){" + bx + "\\V[,,0,,,,,,](1,1)}"},
      {tmpl(21, 4, 0, {lx, ly, null_line, sign}), "\\T(31){" + bx + by + "\\I[,,0,,,,,,](1,1)}"},
      {tmpl(23, 1, 0, {lx, ly, null_line, ch(3, 'a'), ch(3, 'b'), sign}), "\\T(31){" + bx + by + "\\I[,,0,,,,,,](0,3)}"},
      {tmpl(29, 2, 0, {lx, null_line, null_line, ch(6, 0xE5)}), "\\T(35){" + bx + "\\L[,,0,,,,,,](450,1)}"},
      {tmpl(31, 0, 0, {lx, ly, null_line, ch(6, 0xD5)}), "\\T(38){" + bx + by + "\\L[,,0,,,,,,](389,1)}"},
      {tmpl(36, 1, 0, {lx, ly, lx, ch(6, 0xC8)}), "\\T(37){" + bx + by + bx + "\\L[,,0,,,,,,](86,1)}"},
      {tmpl(39, 1, 0, {lx, ly, null_line}), "\\T(22){" + bx + by + "}"},
      {tmpl(42, 1, 0, {lx, ly, null_line, ch(6, 0xF2)}), "\\T(25){\\B{\\S[,,0,,,,,,](423)}" + by + "}"},
      {tmpl(45, 1, 0, {lx, ly, ch(22, '['), ch(22, 'b')}), "\\T(0,0){" + bx + "\\V(5)\\V(22)}"},
      {tmpl(45, 0, 0, {lx, ly, ch(22, 'e'), ch(22, 'a'), ch(22, 'f')}),
       "\\T(0,0){\\B{\\T(5){" + bx + by + "\\V(22)}}\\V(9)\\V(10)}"},
      {tmpl(16, 1, 0, {lx}), "\\T(45){" + bx + "\\V(25)}"},
      {tmpl(47, 2, 0, {lx}), "\\T(44){" + bx + "\\V(31)}"},
      {tmpl(48, 5, 0, {lx}), "\\T(46){" + bx + "\\V(19)}"},
      {tmpl(41, 1, 0, {lx, ly}), "\\T(10){" + bx + by + "\\V(21)}"},
      // Variations without a form of their own: the nearest form that holds every slot.
      {tmpl(21, 6, 0, {lx, ly, lx, sign}), "\\T(32){" + bx + by + bx + "\\I[,,0,,,,,,](0,1)}"},
      {tmpl(39, 3, 0, {lx, ly, lx}), "\\T(21){" + bx + by + bx + "}"},
      {tmpl(29, 3, 0, {lx, null_line, ly, ch(6, 0xE5)}), "\\T(39){" + bx + "\\B{}" + by + "\\L[,,0,,,,,,](450,1)}"},
      {tmpl(15, 3, 0, {lx, ly}), "\\T(15){" + bx + by + "}"},
      {tmpl(45, 3, 0, {lx, ly}), "\\T(5){" + bx + by + "\\V(22)}"},
      // No fence or arrow: the slot's items stay in the line.
      {tmpl(2, 3, 0, {lx}), X},
      {tmpl(46, 3, 0, {lx}), X},
      // Records the form does not take are read and dropped.
      {tmpl(1, 3, 0, {lx, lparen, rparen}), X},
      {tmpl(13, 1, 0, {lx, ly, line({ch(3, 'z')})}), "\\T(12,0){" + bx + by + "\\V(0)}"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(content(cat({header(), line({ch(3, 'a'), r.record, ch(3, 'b')}), end})),
              box("\\C[,,0,2,,,,,](a)" + r.text + "\\C[,,0,2,,,,,](b)"))
        << r.text;
  }
}

TEST_F(Mtef3, AccentWrittenAsALoneLimitIsTheAccent) {
  // LibreOffice's accents: an over-script (variation 0) or under-script (1)
  // whose limit is one accent character; the SUB size before the limit does
  // not reach the base.
  const bytes sub = {0x0B};
  auto over = [&](uint16_t accent, std::initializer_list<bytes> base) {
    bytes slots = cat({null_line, sub, null_line, line({ch16(3, accent)})});
    for (const bytes& b : base) slots = cat({slots, b});
    return tmpl(43, 0, 0, {slots});
  };
  auto under = [&](uint16_t accent) {
    return tmpl(43, 1, 0, {cat({null_line, sub, line({ch16(3, accent)}), null_line, ch(3, 'x')})});
  };
  struct row {
    bytes record;
    std::string text;
  };
  const row rows[] = {
      {over(0x0302, {ch(3, 'x')}), "\\A(2,12){" + X + "}"},
      {over(0x02C6, {ch(3, 'x')}), "\\A(2,12){" + X + "}"},
      {over(0x030A, {ch(3, 'x')}), "\\A(2,21){" + X + "}"},
      {over(0x0300, {ch(3, 'x')}), "\\A(2,15){" + X + "}"},
      {over(0x0307, {ch(3, 'x')}), "\\A(2,8){" + X + "}"},
      {over(0x20D7, {ch(3, 'x')}), "\\A(2,3){" + X + "}"},
      // Over several items: the line or arrow that stretches, else the wide accent's template.
      {over(0x0303, {ch(3, 'x'), ch(3, 'y')}), "\\T(46){\\B{" + X + Y + "}\\V(41)}"},
      {over(0x20D7, {ch(3, 'x'), ch(3, 'y')}), "\\T(44){\\B{" + X + Y + "}\\V(30)}"},
      {over(0x0307, {ch(3, 'x'), ch(3, 'y')}), "\\T(49){\\B{" + X + Y + "}\\A(2,8)}"},
      {over(0x20D6, {ch(3, 'x'), ch(3, 'y')}), "\\T(44){\\B{" + X + Y + "}\\V(29)}"},
      {under(0x0332), "\\T(45){\\B{" + X + "}\\V(23)}"},
      {under(0x20EF), "\\T(43){\\B{" + X + "}\\V(30)}"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(content(cat({header(), line({r.record, ch(3, 'y')}), end})), box(r.text + Y)) << r.text;
  }
  // Anything else over the base stays an over-script: a letter, an accent with
  // a letter, an accent character below.
  for (const bytes& limit : {line({ch(3, 'a')}), line({ch16(3, 0x0302), ch(3, 'a')})}) {
    const std::string text = content(cat({header(), line({tmpl(43, 0, 0, {cat({null_line, null_line, limit, ch(3, 'x')})})}), end}));
    EXPECT_NE(text.find("\\T(29)"), std::string::npos) << text;
  }
  const std::string below = content(cat({header(), line({tmpl(43, 1, 0, {cat({null_line, line({ch16(3, 0x0302)}), null_line, ch(3, 'x')})})}), end}));
  EXPECT_NE(below.find("\\T(28)"), std::string::npos) << below;
}

TEST_F(Mtef3, TemplateRecordLimits) {
  // A selector outside 0..48 or a variation outside 0..10 fails the import.
  EXPECT_EQ(content(cat({header(), line({tmpl(49, 0, 0, {})}), end})), "<fails>");
  EXPECT_EQ(content(cat({header(), line({tmpl(14, 11, 0, {})}), end})), "<fails>");
  // A fence variation 3 (no fence) keeps its slot's items; the record goes on.
  EXPECT_EQ(content(cat({header(), line({tmpl(1, 3, 0, {line({ch(3, 'x')})}), ch(3, 'y')}), end})),
            box(X + Y));
  // A template whose END comes before its slots, or whose slot fails, fails the import.
  EXPECT_EQ(content(cat({header(), line({tmpl(1, 0, 0, {line({ch(3, 'x')})}), ch(3, 'y')}), end})), "<fails>");
  EXPECT_EQ(content(cat({header(), line({tmpl(14, 0, 0, {line({ch(22, 'z')}), line({})}), ch(3, 'y')}), end})),
            "<fails>");
}

TEST_F(Mtef3, PilesAndMatrices) {
  const bytes pile = cat({{0x04, 2, 0}, line({ch(3, 'x')}), null_line, line({ch(3, 'y')}), end});
  EXPECT_EQ(content(cat({header(), line({pile}), end})),
            box("\\M[,,0,,,,,,](1,1){" + box(X) + "\\B{}" + box(Y) + "}"));
  // 2 x 2, a rule after the first row only; columns are written as "\R" boxes.
  const bytes matrix =
      cat({{0x05, 0, 0, 0, 2, 2, 0x04, 0x00}, line({ch(3, 'a')}), line({ch(3, 'b')}), line({ch(3, 'c')}),
           null_line, end});
  EXPECT_EQ(content(cat({header(), line({matrix}), end})),
            box("\\T(47,2,2,1,0){\\HL(23,0,0,1)\\R(0,1){" + box("\\C[,,0,2,,,,,](a)") + box("\\C[,,0,2,,,,,](c)") +
                "}\\R(0,1){" + box("\\C[,,0,2,,,,,](b)") + "\\B{}}}"));
  const bytes ruled = cat({{0x05, 0, 2, 2, 1, 3, 0x00, 0x14}, line({}), line({}), line({}), end});
  EXPECT_EQ(content(cat({header(), line({ruled}), end})),
            box("\\T(47,1,3,2,2){\\VL(22,0,0,0)\\VL(22,1,0,0)\\R(2,2){" + box("") + "}\\R(2,2){" + box("") +
                "}\\R(2,2){" + box("") + "}}"));
}

TEST_F(Mtef3, AttributeRecordsAndNudges) {
  // RULER, FONT and SIZE records are read for their length only.
  const bytes font = {0x08, 3, 0, 'T', 'i', 'm', 'e', 's', 0};
  const bytes ruler = {0x07, 2, 1, 0, 0, 2, 0, 0};
  const bytes size = {0x09, 101, 0x80, 0x01};
  EXPECT_EQ(content(cat({header(), font, ruler, size, line({ch(3, 'x')}), end})), box(X));
  EXPECT_EQ(get_mtef_reader().lsize, 12);
  EXPECT_EQ(get_mtef_reader().size_form, 101);
  // Nudges of two, three, four and six bytes.
  for (const bytes& nudge : {bytes{0x05, 0xFB}, bytes{0x80, 0x05, 0x07}, bytes{0x80, 0x05, 0x80, 0x01},
                             bytes{0x05, 0x80, 0x02}, bytes{0x80, 0x80, 1, 2, 3, 4}}) {
    EXPECT_EQ(content(cat({header(), line({cat({{0x82}, nudge, {131, 'x', 0}})}), end})), box(X));
  }
}

}  // namespace

namespace {

using namespace v3;

class Mtef3Codes : public MtefTest {};

TEST_F(Mtef3Codes, CharactersAreSixteenBitCodePoints) {
  const struct {
    const char* name;
    bytes chars;
    const char* text;
  } rows[] = {
      {"pi in the variable face", ch16(3, 0x03C0), "\\S[,,0,,,,,,](376)"},
      {"times in the symbol face", ch16(6, 0x00D7), "\\S[,,0,,,,,,](464)"},
      {"dot operator", ch16(6, 0x22C5), "\\S[,,0,,,,,,](129)"},
      {"minus sign", ch16(6, 0x2212), "\\S[,,0,,,,,,](291)"},
      {"function application draws nothing", cat({ch16(3, 0x2061), ch(3, 'x')}), "\\C[,,0,2,,,,,](x)"},
      {"surrogate pair: a bold letter", cat({ch16(3, 0xD835), ch16(3, 0xDC31)}), "\\C[,,0,2,,,,2,](x)"},
      {"half a pair draws nothing", cat({ch16(3, 0xDC31), ch(3, 'x')}), "\\C[,,0,2,,,,,](x)"},
      {"letter-like double-struck R", ch16(3, 0x211D), "\\C[,,0,2,,,,,](R)"},
      {"accented letter by its code", ch16(1, 0x00E9), "\\u[,,0,7,,,,,](233)"},
      // LibreOffice writes the double bar as a private-use code of the symbol fonts.
      {"private-use double bar", ch16(6, 0xEC09), "\\S[,,0,,,,,,](50)"},
      {"private-use double bar in a text face", ch16(1, 0xEC09), "\\S[,,0,,,,,,](50)"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(content(cat({header(), line({r.chars}), end})), "\\B[,,0,,,,,,]{" + std::string(r.text) + "}") << r.name;
  }
}

TEST_F(Mtef3Codes, ARefusalSaysWhatWasNotUnderstood) {
  EXPECT_EQ(content(cat({header(), line({{0x0F}}), end})), "<fails>");
  EXPECT_NE(mtef_import_error().find("record type 15 at byte"), std::string::npos) << mtef_import_error();
  // A template selector beyond the table.
  EXPECT_EQ(content(cat({header(), line({tmpl(60, 0, 0, {})}), end})), "<fails>");
  EXPECT_NE(mtef_import_error().find("template selector 60"), std::string::npos) << mtef_import_error();
  // A read that succeeds leaves no reason.
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x')}), end})), "\\B[,,0,,,,,,]{\\C[,,0,2,,,,,](x)}");
  EXPECT_EQ(mtef_import_error(), "");
}

}  // namespace
