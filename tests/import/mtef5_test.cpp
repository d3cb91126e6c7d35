// Version 5 MTEF: byte fixtures built from the record layouts, and the
// native text each must give.
#include <gtest/gtest.h>

#include "tests/import/mtef_fixture.h"

namespace {

using namespace v5;

class Mtef5 : public MtefTest {};

std::string box(const std::string& inner) { return "\\B[,,0,,,,,,]{" + inner + "}"; }
const std::string X = "\\C[,,0,2,,,,,](x)";
const std::string Y = "\\C[,,0,2,,,,,](y)";
const std::string Z = "\\C[,,0,2,,,,,](z)";

// One line holding the objects, in a whole equation.
bytes equation(std::initializer_list<bytes> objects) { return cat({header(), line(objects), end}); }

TEST_F(Mtef5, HeaderDefinitionsAndLines) {
  EXPECT_EQ(content(cat({header(), end})), "\\B{}");
  EXPECT_EQ(content(cat({header(), {10}, line({}), end})), box(""));
  EXPECT_EQ(content(cat({header(), null_line, end})), "\\B{}");
  // Definitions before the content: colours, a font, preferences, an encoding.
  const bytes defs = cat({{16, 0x01, 0, 0, 0, 0, 0, 0, 0, 0},     // COLOR_DEF, CMYK
                          {16, 0x04, 1, 0, 2, 0, 3, 0, 'r', 0},   // COLOR_DEF, RGB with a name
                          {17, 2, 'T', 'i', 'm', 'e', 's', 0},    // FONT_DEF
                          {17, 255, 0x34, 0x12, 'S', 0},          // FONT_DEF, 16-bit index
                          {18, 0, 0x02, 0x21, 0x2F, 0x2F, 0x01, 0x3F, 1, 0, 0},  // EQN_PREFS
                          {19, 'U', 'n', 'i', 0}});               // ENCODING_DEF
  const std::string text = whole(cat({header(), defs, line({ch(3, 'x')}), end}));
  EXPECT_NE(text.find("\r\n\\FONT(0,Times)\r\n\\FONT(1,S)\r\n}\r\n"), std::string::npos) << text;
  EXPECT_EQ(content(cat({header(), defs, line({ch(3, 'x')}), end})), box(X));
}

TEST_F(Mtef5, Characters) {
  struct row {
    bytes record;
    std::string text;
  };
  const row rows[] = {
      {ch(3, 'x'), X},
      {ch(1, '('), "\\C[,,0,7,,,,,](\\()"},
      {ch(2, 's'), "\\C[,,0,1,,,,,](s)"},
      {ch(7, 'V'), "\\C[,,0,5,,,,,](V)"},
      {ch(8, '('), "\\C[,,0,,,,,,](\\()"},  // escaped: the native text must stay readable
      {ch(1, 0x2020), "\\S(154)"},
      {ch(3, 0x2020), "\\S(154)"},
      {ch(6, 0x00B1, 0xB1), "\\S[,,0,,,,,,](379)"},
      {ch(6, 0x2284, 0xCB), "\\A(4,0){\\S[,,0,,,,,,](437)}"},
      {ch(6, 'A', 0x41), ""},
      {ch(4, 0x03B1, 'a'), "\\S[,,0,,,,,,](57)"},
      {ch(4, 0x03B1), ""},  // no font position: no table index
      {ch(11, 0x211D), "\\C[,,,1,,,,,](R)"},
      {ch(11, 0x22EF, 0x4C), "\\S[,,,1,,,,,](130)"},
      {ch(23, 0xEB00), "&"},
      {ch(24, 0xEF04), "\\SP(3)"},
      {ch(24, 0xEF03), ""},
      {ch(22, '('), ""},
      // Explicit fonts: written only with a position, or with the code after a font style definition.
      {ch(-1, 'A'), ""},
      {ch(-1, 'A', 0x41), "\\C[,,0,,,,,,](A)"},
      {cat({{8, 2, 1}, ch(-1, 'A')}), "\\C[,,0,,,1,,2,](A)"},
      {cat({{8, 1, 0}, ch(-1, 0x2200, 'B')}), "\\C[,,0,,,0,,1,](B)"},
      {cat({{8, 1, 0}, ch(3, 'x'), ch(-1, 'A')}), X},  // a typeface switches the style definition off
      // No MTCode: nothing to write for a text character.
      {ch(3, 0, -1, 0x20), ""},
      // MTCodes beyond one byte: a code page byte, else the symbol of the code point, else the code point.
      {ch(1, 0x2026), "\\C[,,0,7,,,,,](\x85)"},
      {ch(1, 0x2032), "\\S[,,0,,,,,,](388)"},
      {ch(3, 0x0394), "\\S[,,0,,,,,,](7)"},
      {ch(8, 0x2212), "\\S[,,0,,,,,,](291)"},
      {ch(2, 0x4E00), "\\u[,,0,1,,,,,](19968)"},
  };
  for (const row& r : rows) EXPECT_EQ(content(equation({r.record})), box(r.text)) << r.text;
}

TEST_F(Mtef5, SizesReachTheCharacters) {
  EXPECT_EQ(content(equation({{9, 101, 0x80, 0x01}, ch(3, 'x')})), box("\\C[,,,2,,,12,,](x)"));
  EXPECT_EQ(content(equation({{9, 5, 0x7F}, ch(3, 'x')})), box("\\C[,,,2,,,15,,](x)"));
  EXPECT_EQ(content(equation({{9, 100, 1, 0x40, 0x00}, ch(3, 'x')})), box("\\C[,,,2,,,8,,](x)"));
  EXPECT_EQ(content(equation({{9, 1, 64}, ch(3, 'x')})), box("\\C[,,,2,,,8,,](x)"));
  // A size index outside the table leaves the level in force.
  EXPECT_EQ(content(equation({{9, 40, 0}, ch(3, 'x')})), box(X));
  EXPECT_EQ(content(equation({{9, 101, 0x80, 0x01}, {11}, ch(3, 'x')})), box("\\C[,,1,2,,,,,](x)"));
  // Lines and piles carry the level alone.
  EXPECT_EQ(content(cat({header(), {9, 101, 0x80, 0x01}, line({}), end})), box(""));
  EXPECT_EQ(content(equation({{9, 101, 0x80, 0x01}, ch(11, 0x22EF, 0x4C)})), box("\\S[,,0,,,,,,](130)"));
}

TEST_F(Mtef5, Embellishments) {
  const bytes embellished = ch(3, 'x', -1, 0x01);
  struct row {
    std::initializer_list<uint8_t> types;
    std::string text;
  };
  const row rows[] = {
      {{2, 5}, "\\A(1,5){\\A(2,8){" + X + "}}"},
      {{5, 2}, "\\A(2,8){\\A(1,5){" + X + "}}"},
      {{12}, "\\T(44){\\B{" + X + "}\\V(29)}"},
      {{2, 33}, "\\T(43){\\B{\\A(2,8){" + X + "}}\\V(30)}"},
      {{33, 2}, "\\T(43){\\B{" + X + "}\\V(30)}"},
      {{19, 30}, X},
  };
  for (const row& r : rows) {
    bytes list = embellished;
    for (uint8_t t : r.types) list = cat({list, embell(t)});
    list = cat({list, end});
    EXPECT_EQ(content(equation({list})), box(r.text)) << r.text;
  }
}

TEST_F(Mtef5, Templates) {
  const bytes lx = line({ch(3, 'x')}), ly = line({ch(3, 'y')}), lz = line({ch(3, 'z')});
  const std::string bx = box(X), by = box(Y), bz = box(Z);
  const bytes lp = ch(1, '('), rp = ch(1, ')');
  const std::string L = "[,,0,7,,,,,]";
  const bytes sign = ch(6, 0xF2, 0xF2), op = ch(6, 0x2211, 0xE5), arrow = ch(6, 0x2192, 0xAE);
  const std::string S = "[,,0,,,,,,]";
  struct row {
    bytes record;
    std::string text;
  };
  const row rows[] = {
      {tmpl(1, 3, {lx, lp, rp}), "\\T(0,0){" + bx + "\\V" + L + "(3)\\V" + L + "(4)}"},
      {tmpl(1, 1, {lx, lp}), "\\T(1,0){" + bx + "\\V" + L + "(3)}"},
      {tmpl(8, 2, {lx, rp}), "\\T(2,0){" + bx + "\\V" + L + "(34)}"},
      // No fence: the slot's items stay in the line.
      {tmpl(1, 0, {lx}), X},
      // Objects the form does not take are read and dropped.
      {tmpl(1, 1, {lx, lp, rp}), "\\T(1,0){" + bx + "\\V" + L + "(3)}"},
      {tmpl(9, 0x12, {lx, lp, rp}), "\\T(0,0){" + bx + "\\V" + L + "(5)\\V" + L + "(4)}"},
      {tmpl(9, 0x04, {lx, lp, rp}), X},
      {tmpl(10, 0, {lx, null_line}), "\\T(11,0){" + bx + "\\V(0)}"},
      {tmpl(10, 1, {lx, ly}), "\\T(12,0){" + bx + by + "\\V(0)}"},
      {tmpl(10, 2, {lx, ly}), "\\T(12,0){" + bx + by + "\\V(0)}"},
      {tmpl(11, 0, {lx, ly}), "\\T(6){" + by + bx + "\\V(23)}"},
      {tmpl(11, 1, {lx, ly}), "\\T(7){" + by + bx + "\\V(23)}"},
      {tmpl(11, 6, {lx, ly}), "\\T(10){" + by + bx + "\\V(21)}"},
      {tmpl(11, 3, {lx, ly}), "\\T(9){" + by + bx + "\\V(21)}"},
      {tmpl(12, 1, {lx}), "\\T(45){" + bx + "\\V(25)}"},
      {tmpl(13, 0, {lx}), "\\T(46){" + bx + "\\V(23)}"},
      {tmpl(14, 0x24, {lx, null_line, arrow}), "\\T(42){" + bx + "\\V" + S + "(30)}"},
      {tmpl(14, 0x3C, {lx, ly, arrow}), "\\T(40){" + by + bx + "\\V" + S + "(31)}"},
      {tmpl(14, 0x1D, {lx, ly, arrow, arrow}),
       "\\T(40){\\B{\\T(44){" + by + "\\V" + S + "(29)}}" + bx + "\\V" + S + "(30)}"},
      {tmpl(14, 0x09, {null_line, ly, arrow, arrow}),
       "\\T(44){\\B{\\T(41){" + by + "\\V" + S + "(29)}}\\V" + S + "(30)}"},
      // Neither slot: the arrow over its (empty) top slot.
      {tmpl(14, 0x10, {null_line, null_line, arrow}), "\\T(42){\\B{}\\V" + S + "(29)}"},
      {tmpl(15, 0x31, {lx, ly, lz, sign}), "\\T(32){" + bx + by + bz + "\\I" + S + "(0,1)}"},
      {tmpl(15, 0x0A, {lx, null_line, null_line, ch(3, 'o'), sign, sign}), "\\T(30){" + bx + "\\I" + S + "(1,2)}"},
      {tmpl(15, 0x101, {lx, null_line, null_line, sign}), "\\T(30){" + bx + "\\V" + S + "(1,1)}"},
      {tmpl(15, 0x51, {lx, ly, null_line, sign}), "\\T(33){" + bx + by + "\\I" + S + "(0,1)}"},
      // An upper limit alone: the form of both limits, the lower slot empty.
      {tmpl(15, 0x21, {lx, null_line, lz, sign}), "\\T(32){" + bx + "\\B{}" + bz + "\\I" + S + "(0,1)}"},
      // No sign: the operand and its limit as a script; the sign character is read and dropped.
      {tmpl(15, 0x10, {lx, ly, null_line, sign}), X + "\\T(16){" + by + "}"},
      {tmpl(16, 0, {lx, null_line, null_line, op}), "\\T(35){" + bx + "\\L" + S + "(450,1)}"},
      {tmpl(17, 0x70, {lx, ly, lz, op}), "\\T(39){" + bx + by + bz + "\\L" + S + "(389,1)}"},
      {tmpl(16, 0x20, {lx, null_line, lz, op}), "\\T(37){" + bx + "\\B{}" + bz + "\\L" + S + "(450,1)}"},
      {tmpl(18, 0x60, {lx, null_line, lz, op}), "\\T(39){" + bx + "\\B{}" + bz + "\\L" + S + "(145,1)}"},
      {tmpl(21, 0x30, {lx, ly, lz, op}), "\\T(24){\\B{\\S" + S + "(450)}" + by + bz + "}"},
      {tmpl(22, 0x20, {lx, ly, lz, op}), "\\T(29){\\B{\\S" + S + "(450)}" + bz + "}"},
      {tmpl(21, 0, {lx, null_line, null_line, op}), "\\S" + S + "(450)"},
      {tmpl(23, 0x10, {lx, ly, null_line}), "\\T(22){" + bx + by + "}"},
      {tmpl(23, 0x60, {lx, null_line, lz}), "\\T(29){" + bx + bz + "}"},
      {tmpl(23, 0, {lx, null_line, null_line}), X},
      {tmpl(24, 1, {lx, ly, ch(22, 0xFE37)}), "\\T(3){" + bx + by + "\\V(15)}"},
      {tmpl(25, 0, {lx, ly, ch(22, 0x23B5)}), "\\T(4){" + bx + by + "\\V(18)}"},
      {tmpl(26, 1, {lx, ly}), "\\T(14){" + bx + by + "\\V(32)}"},
      {tmpl(27, 0, {lx, null_line}), "\\T(16){" + bx + "}"},
      {tmpl(28, 1, {null_line, ly}), "\\T(20){" + by + "}"},
      {tmpl(29, 0, {lx, ly}), "\\T(15){" + bx + by + "}"},
      {tmpl(30, 3, {lx, ly, lp, ch(1, '|'), rp}),
       "\\T(0,0){\\B{\\T(5){" + bx + by + "\\V" + L + "(22)}}\\V" + L + "(9)\\V" + L + "(10)}"},
      {tmpl(30, 2, {lx, ly, ch(1, '|'), rp}), "\\T(0,0){" + by + "\\V" + L + "(22)\\V" + L + "(10)}"},
      {tmpl(30, 0, {lx, ly, ch(1, '|')}), "\\T(5){" + bx + by + "\\V" + L + "(22)}"},
      {tmpl(31, 0x05, {lx, arrow}), "\\T(43){" + bx + "\\V" + S + "(29)}"},
      {tmpl(32, 0, {lx, ch(1, '~')}), "\\T(53){" + bx + "\\VS" + L + "(524)}"},
      {tmpl(34, 0, {lx, ch(1, '~')}), "\\T(46){" + bx + "\\V" + L + "(19)}"},
      {tmpl(36, 0x06, {lx}), "\\T(56){" + bx + "\\V(37)}"},
      {tmpl(36, 0x00, {lx}), X},
      {tmpl(37, 0x1E, {lx}), "\\T(57){" + bx + "\\V(38,0)}"},
      {tmpl(37, 0x0A, {lx}), "\\T(57){" + bx + "\\V(38,1)}"},
      {tmpl(37, 0x02, {lx}), X},
  };
  for (const row& r : rows) {
    EXPECT_EQ(content(equation({ch(3, 'a'), r.record, ch(3, 'b')})),
              box("\\C[,,0,2,,,,,](a)" + r.text + "\\C[,,0,2,,,,,](b)"))
        << r.text;
  }
  EXPECT_EQ(content(equation({tmpl(38, 0, {})})), "<fails>");
  // A template whose END comes before the objects its variation needs is refused.
  EXPECT_EQ(content(equation({tmpl(1, 3, {lx, lp}), ch(3, 'b')})), "<fails>");
  EXPECT_EQ(content(equation({tmpl(11, 0, {lx})})), "<fails>");
}

TEST_F(Mtef5, PilesAndMatrices) {
  const bytes pile = cat({{0x04, 0x00, 3, 2}, line({ch(3, 'x')}), null_line, line({ch(3, 'y')}), end});
  EXPECT_EQ(content(equation({pile})), box("\\M[,,0,,,,,,](2,2){" + box(X) + "\\B{}" + box(Y) + "}"));
  // 2 x 3, a rule above row 1 only.
  const bytes matrix = cat({{0x05, 0x00, 0, 4, 1, 2, 3, 0x04, 0x00}, line({ch(3, 'a')}), line({}), null_line,
                            line({}), line({}), line({ch(3, 'f')}), end});
  const std::string e = box("");
  EXPECT_EQ(content(equation({matrix})), box("\\T(47,2,3,0,5){\\HL(23,0,0,2)\\R(5,0){" + box("\\C[,,0,2,,,,,](a)") +
                                             e + "}\\R(5,0){" + e + e + "}\\R(5,0){\\B{}" +
                                             box("\\C[,,0,2,,,,,](f)") + "}}"));
  // Partition types 2 and 3 are lines too (two bits per partition).
  const bytes column = cat({{0x05, 0x00, 0, 0, 0, 3, 1, 0x38, 0x00}, line({}), line({}), line({}), end});
  EXPECT_EQ(content(equation({column})),
            box("\\T(47,3,1,1,0){\\HL(23,0,0,0)\\HL(23,1,0,0)\\R(0,1){" + e + e + e + "}}"));
  // An END among the cells fails the matrix.
  EXPECT_EQ(content(equation({cat({{0x05, 0x00, 0, 0, 0, 1, 2, 0, 0}, line({}), end, end})})), "<fails>");
  EXPECT_EQ(content(equation({cat({{0x05, 0x00, 0, 0, 0, 33, 1}})})), "<fails>");
}

TEST_F(Mtef5, AttributeAndUnknownRecords) {
  // RULER, COLOR (with a 16-bit index) and typesizes before an object.
  EXPECT_EQ(content(equation({{7, 1, 0, 0x10, 0x00}, {15, 255, 1, 0}, {14}, {10}, ch(3, 'x')})), box(X));
  EXPECT_EQ(content(equation({{20}, ch(3, 'x')})), "<fails>");
  EXPECT_EQ(content(equation({{100}, ch(3, 'x')})), "<fails>");
  EXPECT_EQ(content(equation({{18, 0}})), "<fails>");
  // Definitions among the objects.
  EXPECT_EQ(content(equation({{17, 1, 'A', 0}, ch(3, 'x')})), box(X));
  // A nudge on a character.
  EXPECT_EQ(content(equation({{0x02, 0x08, 0x80, 0x80, 1, 2, 3, 4, 131, 'x', 0}})), box(X));
}

TEST_F(Mtef5, DataMustCloseItsLists) {
  EXPECT_EQ(content(cat({header(), {0x01, 0x00}, ch(3, 'x')})), "<fails>");
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x')})})), "<fails>");
  EXPECT_EQ(content(cat({header(), line({ch(3, 'x')}), end, end})), box(X));
}

}  // namespace
