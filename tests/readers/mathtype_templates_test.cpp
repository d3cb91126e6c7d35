// MTEF templates of both versions: for every selector, the node each
// variation builds, which slot lands in which box, which template character
// lends its style, the errors and warnings, and that a template read inside
// a dropped slot consumes exactly its own elements.
#include <gtest/gtest.h>

#include <string>

#include "tests/readers/mathtype_fixture.h"

namespace {

using namespace readers_test;

// One table row: the selector and variation fill the record's header, the objects its body, and
// the converted text and warnings are compared with the last two fields. Objects stand in reading
// order, slots first and then the template characters.
struct template_case {
  int32_t selector;
  // Version 5 rows often use this as a set of bits, such as 0x3C for a long arrow with 0x30 for
  // both directions and 0x0C for both texts. Version 3 rows use it as a small enumeration whose
  // meaning changes with the selector, so values cannot be carried from one version's table to the
  // other.
  int32_t variation;
  // Slots that the variation leaves unused still have to be here. Row 23/0x10 places only the
  // lower limit, yet its record also carries the slot of the upper one.
  bytes objects;  // slots and characters, without the END
  // Either the text of the template's node alone, with the enclosing line and the trailing "1"
  // stripped, or a whole message starting with "error". That prefix also switches off the second
  // check, and an empty string means that the template was dropped.
  const char* content;
  // Compared as a whole, trailing newline included. The default makes each row without a warning
  // assert that there was none.
  const char* warning = "";
};

// Version 5: a slot holding one letter, and a template character.
bytes a5() { return v5::line({v5::ch(3, 'a')}); }
bytes b5() { return v5::line({v5::ch(3, 'b')}); }
bytes c5() { return v5::line({v5::ch(3, 'c')}); }
// The code stays the summation sign even where the selector names another operator: row 17/0x10
// expects 389 and row 18/0x50 expects 145 from this same character. In 21 and 22 it ends as
// \S(450) inside the base box.
bytes sign5() { return v5::ch(6, 0x2211, 0xE5); }
// A template character whose size record gives it 16 points. Its code names
// no stretchy glyph, so that the selector decides what it draws.
bytes big5() { return cat({bytes{9, 101, 0x00, 0x02}, v5::ch(22, 0xEC00)}); }

// Builds a version 5 template record: tag 0x03, an options byte, the selector, the variation in
// one or two bytes, a second options byte, the objects and the END. The first options byte comes
// before the selector here, while version 3 has its only one after the variation.
bytes template5(int32_t selector, int32_t variation, const bytes& objects) {
  bytes out = {0x03, 0x00, static_cast<uint8_t>(selector)};
  // Up to 0x7F the variation fits one byte with its high bit clear, which covers the table rows,
  // the largest being 0x79. Above that the high bit of the first byte announces a second one.
  if (variation > 0x7F) {
    // Only the low seven bits fit beside the marker, so bit 7 of a variation has to be clear:
    // 0x101 gives 0x81 0x01, but 0x180 would give 0x80 0x01, the same bytes as 0x100.
    out.push_back(static_cast<uint8_t>((variation & 0x7F) | 0x80));
    out.push_back(static_cast<uint8_t>(variation >> 8));
  } else {
    out.push_back(static_cast<uint8_t>(variation));
  }
  // An options byte, not an END: it is written even when no objects follow, and without it the
  // first byte of the first slot would be taken for it.
  out.push_back(0x00);
  out.insert(out.end(), objects.begin(), objects.end());
  // The END that closes the object list. Without it the "1" placed after the template would be
  // read as one more of its objects.
  out.push_back(0x00);
  return out;
}

// Version 3: slots, characters and the template record with its options byte.
bytes a3() { return v3::line({v3::ch16(3, 'a')}); }
bytes b3() { return v3::line({v3::ch16(3, 'b')}); }
bytes c3() { return v3::line({v3::ch16(3, 'c')}); }
// Version 3 characters are given a single code here, the 0xE5 that sign5 passes as its second one.
bytes sign3() { return v3::ch16(6, 0xE5); }
// The same size record as in big5: 0x00 0x02 is little-endian 0x0200, or 512, which is 16 times
// 32. The 16 reappears in expected strings such as \V[,,,,,,16,0,0,].
bytes big3() { return cat({bytes{0x09, 101, 0x00, 0x02}, v3::ch16(22, 0xEC00)}); }

// Builds a version 3 template record. The variation is always one byte here, so values above 0xFF
// would be cut off, and the options byte is a parameter because it can change the node that gets
// built.
bytes template3(int32_t selector, int32_t variation, const bytes& objects, int32_t options = 0) {
  bytes out = {0x03, static_cast<uint8_t>(selector), static_cast<uint8_t>(variation), static_cast<uint8_t>(options)};
  out.insert(out.end(), objects.begin(), objects.end());
  // Closes the object list, so that the character after the template belongs to the line again.
  out.push_back(0x00);
  return out;
}

// What a template writes between the line's "\B{" and the "1" after it.
std::string inner(const std::string& content, const std::string& after) {
  // The size test has to come first: it keeps the subtraction in the second line from wrapping
  // around on a short text such as an empty result. The last character is left out of the
  // comparison because it is the brace that closes the line's box.
  if (content.rfind("\\B{", 0) != 0 || content.size() < 3 + after.size() + 1 ||
      content.compare(content.size() - after.size() - 1, after.size(), after) != 0) {
    // Text of another shape comes back whole. Error messages reach the comparison this way, and a
    // line that was built wrongly shows up in full in the failure output.
    return content;
  }
  // Cuts three characters in front and the trailing character plus its brace behind. For a dropped
  // version 5 template the text is \B{\C[,,,,,,,0,,](1)}, 21 characters long, and 21 - 3 - 17 - 1
  // leaves 0, the empty string that such rows expect.
  return content.substr(3, content.size() - 3 - after.size() - 1);
}

// The "1" that follows each tested template, as version 5 writes it. It has to match to the
// character, or inner strips nothing and the rows fail with the whole line.
const std::string k_one5 = R"(\C[,,,,,,,0,,](1))";
// The version 3 form has a 6 in its fourth field, so the two constants cannot be exchanged.
const std::string k_one3 = R"(\C[,,,6,,,,0,,](1))";

// Runs each row twice: once in an ordinary line, where node and warnings are compared, and once in
// a slot that the enclosing template drops, where only the bytes consumed matter. Neither check
// stops the loop, so one run reports all failing rows.
void expect_templates5(std::initializer_list<template_case> cases) {
  for (const template_case& c : cases) {
    const bytes record = template5(c.selector, c.variation, c.objects);
    // The variation is printed in decimal, so a failure in row 14/0x3C is reported as 14/60.
    const std::string label = std::to_string(c.selector) + "/" + std::to_string(c.variation);
    // The "1" after the record shows that reading resumed at the right byte: a template that takes
    // too much or too little disturbs it, and inner then no longer finds its suffix.
    EXPECT_EQ(inner(mtef5({v5::line({record, v5::ch(8, '1')})}), k_one5), c.content) << label;
    // Has to stay directly after the first conversion, before the roots below are converted, so
    // that the warnings belong to this record. A row after one that warned expects an empty text
    // again, so warnings must not pile up from row to row.
    EXPECT_EQ(warnings(), c.warning) << label;
    // A record that ends in an error has no successful read to compare with the plain root.
    if (std::string(c.content).rfind("error", 0) == 0) continue;
    // Inside the dropped index slot of a square root it is parsed, not built.
    const bytes root = template5(10, 0, cat({b5(), v5::line({record})}));
    // The reference has the same root with an empty index slot. The slot itself has to stay, since
    // selector 10 is followed by two slots even with variation 0.
    const bytes plain_root = template5(10, 0, cat({b5(), v5::line({})}));
    // Equal texts mean that the nested record left no trace and that the reader stood at the same
    // place afterwards. Reading one byte too few or too many would spoil the "1" behind the root.
    EXPECT_EQ(mtef5({v5::line({root, v5::ch(8, '1')})}), mtef5({v5::line({plain_root, v5::ch(8, '1')})}))
        << label << " parsed";
  }
}

// The version 3 counterpart of expect_templates5, with the same two passes. The options go into
// each tested record but not into the roots around it. Row 24/0 shows their effect: its node ends
// in \I(0,1) with options 0 and in \V(0,1) with options 1.
void expect_templates3(std::initializer_list<template_case> cases, int32_t options = 0) {
  for (const template_case& c : cases) {
    const bytes record = template3(c.selector, c.variation, c.objects, options);
    const std::string label = std::to_string(c.selector) + "/" + std::to_string(c.variation);
    EXPECT_EQ(inner(mtef3({v3::line({record, v3::ch16(8, '1')})}), k_one3), c.content) << label;
    EXPECT_EQ(warnings(), c.warning) << label;
    // Failing rows stop here for the same reason as in version 5; their message has already been
    // compared above.
    if (std::string(c.content).rfind("error", 0) == 0) continue;
    // Selector 13 is the root in version 3, where version 5 uses 10. Variation 0 again has an
    // index slot that is read but not built.
    const bytes root = template3(13, 0, cat({b3(), v3::line({record})}));
    const bytes plain_root = template3(13, 0, cat({b3(), v3::line({})}));
    EXPECT_EQ(mtef3({v3::line({root, v3::ch16(8, '1')})}), mtef3({v3::line({plain_root, v3::ch16(8, '1')})}))
        << label << " parsed";
  }
}

// Covers the selectors whose node is made of slots and a delimiter, line or box. The letters show
// the order of the boxes: fraction 11/0 takes "a" then "b" from the record but writes "b" first,
// while the slanted 11/2 keeps the order of the record.
TEST_F(ReaderTest, MathTypeVersion5FencesFractionsRoots) {
  // Only L has a size record, so its delimiter shows 16 where that of R shows 12. The two numbers
  // tell which character lent its style to which delimiter. Both codes name no stretchy glyph,
  // which leaves the choice of glyph to the selector.
  const bytes L = big5(), R = v5::ch(22, 0xEC01);
  // In the interval rows the nibble values 0, 1, 2 and 3 give the glyphs 3, 4, 5 and 6: 0x21 has 1
  // on the left and 2 on the right, hence 4 and 5, and a nibble of 4 is an error. Partial boxes
  // join one of the bits 2 and 4 with one of 8 and 16: 0x0A is 2 + 8 and gives \V(38,1), 0x14 is 4
  // + 16 and gives \V(38,4). A lone 0x02 is an error.
  expect_templates5({
      // Fences: bit 1 the left delimiter, bit 2 the right; their characters' styles go to the delimiters.
      {0, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](9)\V[,,,,,,12,0,0,](10)})"},
      {1, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](3)\V[,,,,,,12,0,0,](4)})"},
      {2, 1, cat({a5(), L}), R"(\T(1,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](7)})"},
      {3, 2, cat({a5(), R}), R"(\T(2,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,12,0,0,](6)})"},
      {4, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](22)\V[,,,,,,12,0,0,](22)})"},
      {5, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](24)\V[,,,,,,12,0,0,](24)})"},
      {6, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](11)\V[,,,,,,12,0,0,](12)})"},
      {7, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](13)\V[,,,,,,12,0,0,](14)})"},
      {8, 3, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](33)\V[,,,,,,12,0,0,](34)})"},
      // A delimiter character that is no delimiter glyph (an integral sign) keeps the selector's own.
      {1, 3, cat({a5(), v5::ch(22, 0x222B), v5::ch(22, 0x222B)}),
       R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,12,0,0,](3)\V[,,,,,,12,0,0,](4)})"},
      {1, 0, cat({a5(), L}), "error 15 at CMlMathType::Read_v5_ParBoxClass"},
      // Intervals: the low nibble the left delimiter, the high nibble the right.
      {9, 0x21, cat({a5(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,,](4)\V[,,,,,,16,0,,](5)})"},
      {9, 0x30, cat({a5(), R, L}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,,](3)\V[,,,,,,16,0,,](6)})"},
      {9, 0x04, cat({a5(), L, R}), "error 15 at CMlMathType::Read_v5_templ_interval"},
      // Roots: the index slot only with variation 1.
      {10, 0, cat({a5(), b5()}), R"(\T(11, 0){\B{\C[,,,,,,,4,0,](a)}\V(0)})"},
      {10, 1, cat({a5(), b5()}), R"(\T(12, 0){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(0)})"},
      {10, 2, cat({a5(), b5()}), "error 15 at CMlMathType::Read_v5_templ_root"},
      // Fractions by their bits; long division with or without the quotient.
      {11, 0, cat({a5(), b5()}), R"(\T(6){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {11, 1, cat({a5(), b5()}), R"(\T(7){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {11, 2, cat({a5(), b5()}), R"(\T(8){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(21)})"},
      {11, 3, cat({a5(), b5()}), R"(\T(9){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(21)})"},
      {11, 6, cat({a5(), b5()}), R"(\T(10){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(21)})"},
      {26, 1, cat({a5(), b5()}), R"(\T(14){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(32)})"},
      {26, 0, cat({a5(), b5()}), R"(\T(13){\B{\C[,,,,,,,4,0,](a)}\V(32)})"},
      // Bars under and over, single and double.
      {12, 0, a5(), R"(\T(45){\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {12, 1, a5(), R"(\T(45){\B{\C[,,,,,,,4,0,](a)}\V(25)})"},
      {13, 0, a5(), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {13, 1, a5(), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(25)})"},
      // Strike-throughs and boxes.
      {36, 1, a5(), R"(\T(56){\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {36, 6, a5(), R"(\T(56){\B{\C[,,,,,,,4,0,](a)}\V(37)})"},
      {36, 2, a5(), R"(\T(56){\B{\C[,,,,,,,4,0,](a)}\V(21)})"},
      {36, 4, a5(), R"(\T(56){\B{\C[,,,,,,,4,0,](a)}\V(36)})"},
      {36, 8, a5(), "error 15 at CMlMathType::Read_v5_templ_strike"},
      {37, 0x1E, a5(), R"(\T(57){\B{\C[,,,,,,,4,0,](a)}\V(38,0)})"},
      {37, 0x0A, a5(), R"(\T(57){\B{\C[,,,,,,,4,0,](a)}\V(38,1)})"},
      {37, 0x0C, a5(), R"(\T(57){\B{\C[,,,,,,,4,0,](a)}\V(38,2)})"},
      {37, 0x12, a5(), R"(\T(57){\B{\C[,,,,,,,4,0,](a)}\V(38,3)})"},
      {37, 0x14, a5(), R"(\T(57){\B{\C[,,,,,,,4,0,](a)}\V(38,4)})"},
      {37, 0x02, a5(), "error 15 at CMlMathType::Read_v5_templ_box"},
  });
  // One past the last selector: the version 5 tables together have rows for 0 to 37. The error
  // therefore names Read_v5_tmpl and not the reader of one kind of template.
  EXPECT_EQ(mtef5({v5::line({template5(38, 0, a5())})}), "error 15 at CMlMathType::Read_v5_tmpl");
}

// Slots have fixed roles: for limits and operators "a" is the main slot, "b" the lower limit and
// "c" the upper one, and for scripts "a" is the subscript and "b" the superscript. The variation
// decides which of them become boxes, so a box is missing, not empty, when its bit is clear.
TEST_F(ReaderTest, MathTypeVersion5ScriptsAndOperators) {
  // An integral's variation packs three things. 0x79 is 0x70 for both limits set under and over,
  // 0x08 for the sign type and 1 for the count, giving \T(34) with \V(43,1). The records hold one
  // sign character per counted sign plus one when a type is set: 0x35 has two, 0x53 has three,
  // 0x0E has 2 + 1. A count of 0, as in 0x30, is an error, while 0x0E is read and dropped with a
  // warning.
  expect_templates5({
      // Limits: lower, upper, both, and set under with 0x40.
      {23, 0x30, cat({a5(), b5(), c5()}), R"(\T(21){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}})"},
      {23, 0x10, cat({a5(), b5(), c5()}), R"(\T(22){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}})"},
      {23, 0x20, cat({a5(), b5(), c5()}), R"(\T(23){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](c)}})"},
      {23, 0x70, cat({a5(), b5(), c5()}), R"(\T(27){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}})"},
      {23, 0x00, cat({a5(), b5(), c5()}), "error 15 at CMlMathType::Read_v5_templ_lim"},
      // Scripts after or (bit 1) before an empty base.
      {27, 0, cat({a5(), b5()}), R"(\T(16){\B{\C[,,,,,,,4,0,](a)}})"},
      {27, 1, cat({a5(), b5()}), R"(\T(19){\B{\C[,,,,,,,4,0,](a)}})"},
      {28, 0, cat({a5(), b5()}), R"(\T(17){\B{\C[,,,,,,,4,0,](b)}})"},
      {28, 1, cat({a5(), b5()}), R"(\T(20){\B{\C[,,,,,,,4,0,](b)}})"},
      {29, 0, cat({a5(), b5()}), R"(\T(15){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}})"},
      {29, 1, cat({a5(), b5()}), R"(\T(18){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}})"},
      // Big operators: the five signs, their limit placements; the sign's style goes to the node.
      {16, 0x30, cat({a5(), b5(), c5(), big5()}), R"(\T(37){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}\L[,,,,,,,0,,](450,1)})"},
      {17, 0x10, cat({a5(), b5(), c5(), sign5()}), R"(\T(36){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\L(389,1)})"},
      {18, 0x50, cat({a5(), b5(), c5(), sign5()}), R"(\T(38){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\L(145,1)})"},
      {19, 0x70, cat({a5(), b5(), c5(), sign5()}), R"(\T(39){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}\L(86,1)})"},
      {20, 0x00, cat({a5(), b5(), c5(), sign5()}), R"(\T(35){\B{\C[,,,,,,,4,0,](a)}\L(84,1)})"},
      {16, 0x20, cat({a5(), b5(), c5(), sign5()}), "error 15 at CMlMathType::Read_v5_BigOpBoxClass"},
      // Operators with scripts: the sign is built into the base.
      {21, 0x30, cat({a5(), b5(), c5(), sign5()}), R"(\T(24){\B{\S(450)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}})"},
      {21, 0x10, cat({a5(), b5(), c5(), sign5()}), R"(\T(25){\B{\S(450)}\B{\C[,,,,,,,4,0,](b)}})"},
      {22, 0x20, cat({a5(), b5(), c5(), sign5()}), R"(\T(29){\B{\S(450)}\B{\C[,,,,,,,4,0,](c)}})"},
      {22, 0x00, cat({a5(), b5(), c5(), sign5()}), "error 15 at CMlMathType::Read_v5_templ_sumop"},
      // Integrals: count, sign type, limits; an upper limit alone is not placed.
      {15, 0x31, cat({a5(), b5(), c5(), sign5()}), R"(\T(32){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\B{\C[,,,,,,6,4,0,](c)}\I(0,1)})"},
      {15, 0x35, cat({a5(), b5(), c5(), sign5(), sign5()}), R"(\T(32){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\B{\C[,,,,,,6,4,0,](c)}\I(1,1)})"},
      {15, 0x21, cat({a5(), b5(), c5(), sign5()}), R"(\T(30){\B{\C[,,,,,,,4,0,](a)}\I(0,1)})"},
      {15, 0x53, cat({a5(), b5(), c5(), sign5(), sign5(), sign5()}), R"(\T(33){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(0,3)})"},
      {15, 0x79, cat({a5(), b5(), c5(), sign5(), sign5()}), R"(\T(34){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\B{\C[,,,,,,6,4,0,](c)}\V(43,1)})"},
      {15, 0x0D, cat({a5(), b5(), c5(), sign5(), sign5()}), R"(\T(30){\B{\C[,,,,,,,4,0,](a)}\V(44,1)})"},
      {15, 0x0E, cat({a5(), b5(), c5(), sign5(), sign5(), sign5()}), R"()",
       "Integral : The Equation was not converted\n"},
      {15, 0x30, cat({a5(), b5(), c5()}), "error 15 at CMlMathType::Read_v5_templ_integ"},
  });
  // Integrals that the creator version does not have are dropped with a warning.
  EXPECT_EQ(mtef5({v5::line({template5(15, 0x09, cat({a5(), b5(), c5(), sign5(), sign5()})), v5::ch(8, '1')})},
                  windows(300)),
            R"(\B{\C[,,,,,,,0,,](1)})");
  // 0x09 is one sign of type 0x08, the type that row 0x79 above converts without the windows(300)
  // argument. The record is still read to its end, since the "1" behind it survives.
  EXPECT_EQ(warnings(), "Integral : The Equation was not converted\n");
}

// Here the variation picks the glyph and its side, and the template character contributes its
// style. Two kinds of failure are kept apart: a combination with no matching glyph is dropped with
// a warning and reading goes on, while a variation that breaks the template's rules ends the
// conversion with an error.
TEST_F(ReaderTest, MathTypeVersion5ArrowsBracesAndMarks) {
  // A right arrow in each row that uses it, whatever the direction in the variation. Row 31/1
  // still expects the left arrow 29, so the direction does not come from the character.
  const bytes arrow = v5::ch(6, 0x2192, 0xAE);
  // Long arrow 0x25 is 0x20 for right, 4 for the text above and 1 for the double kind, which gives
  // \V(45). With both texts the lower one is written first, so 0x3C gives "b" before "a". The
  // single kind needs a direction, so 0x04 is dropped, but 0x0D and 0x0E are built without one. A
  // two-sided bra-ket nests: its three characters style the left delimiter, the bar of the inner
  // \T(5) and the right delimiter.
  expect_templates5({
      // Long arrows: texts above (4) and below (8); single, double (1) and harpoon (2) kinds.
      {14, 0x3C, cat({a5(), b5(), arrow}), R"(\T(40){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(31)})"},
      {14, 0x14, cat({a5(), b5(), arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(29)})"},
      {14, 0x28, cat({a5(), b5(), arrow}), R"(\T(41){\B{\C[,,,,,,,4,0,](b)}\V(30)})"},
      {14, 0x35, cat({a5(), b5(), arrow, arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(46)})"},
      {14, 0x25, cat({a5(), b5(), arrow, arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(45)})"},
      {14, 0x0D, cat({a5(), b5(), arrow, arrow}), R"(\T(40){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(47)})"},
      {14, 0x16, cat({a5(), b5(), arrow, arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(49)})"},
      {14, 0x26, cat({a5(), b5(), arrow, arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(48)})"},
      {14, 0x0E, cat({a5(), b5(), arrow, arrow}), R"(\T(40){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(50)})"},
      {14, 0x04, cat({a5(), b5(), arrow}), R"()", "long arrow : The Equation was not converted\n"},
      {14, 0x30, cat({a5(), b5(), arrow}), "error 15 at CMlMathType::Read_v5_templ_arrow"},
      // Horizontal braces and brackets over (bit 1) or under their slot.
      {24, 1, cat({a5(), b5(), big5()}), R"(\T(3){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](15)})"},
      {24, 0, cat({a5(), b5(), big5()}), R"(\T(4){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](16)})"},
      {25, 1, cat({a5(), b5(), big5()}), R"(\T(3){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](17)})"},
      {25, 0, cat({a5(), b5(), big5()}), R"(\T(4){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](18)})"},
      // Bra-kets: both sides with a bar between, or one side.
      {30, 3, cat({a5(), b5(), big5(), big5(), big5()}), R"(\T(0,3){\B{\T(5){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](22)}}\V[,,,,,,16,0,,](9)\V[,,,,,,16,0,,](10)})"},
      {30, 1, cat({a5(), b5(), big5(), big5()}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,,](9)\V[,,,,,,16,0,,](22)})"},
      {30, 2, cat({a5(), b5(), big5(), big5()}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](b)}\V(22)\V(10)})"},
      {30, 0, cat({a5(), b5(), big5(), big5()}), "error 15 at CMlMathType::Read_v5_templ_dirac"},
      // Arrows over (or, with 4, under) a slot: right 2, left 1, harpoon 8.
      {31, 2, cat({a5(), big5()}), R"(\T(44){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,,](30)})"},
      {31, 1, cat({a5(), arrow}), R"(\T(44){\B{\C[,,,,,,,4,0,](a)}\V(29)})"},
      {31, 3, cat({a5(), arrow}), R"(\T(44){\B{\C[,,,,,,,4,0,](a)}\V(31)})"},
      {31, 0x0A, cat({a5(), arrow}), R"(\T(44){\B{\C[,,,,,,,4,0,](a)}\V(53)})"},
      {31, 0x09, cat({a5(), arrow}), R"(\T(44){\B{\C[,,,,,,,4,0,](a)}\V(51)})"},
      {31, 0x06, cat({a5(), arrow}), R"(\T(43){\B{\C[,,,,,,,4,0,](a)}\V(30)})"},
      {31, 0x0E, cat({a5(), arrow}), R"(\T(43){\B{\C[,,,,,,,4,0,](a)}\V(54)})"},
      {31, 0x0D, cat({a5(), arrow}), R"(\T(43){\B{\C[,,,,,,,4,0,](a)}\V(52)})"},
      {31, 0x05, cat({a5(), arrow}), R"(\T(43){\B{\C[,,,,,,,4,0,](a)}\V(29)})"},
      {31, 0x0B, cat({a5(), arrow}), R"()", "vector : The Equation was not converted\n"},
      {31, 0x00, cat({a5(), arrow}), R"()", "vector : The Equation was not converted\n"},
      // Wide marks over a slot.
      {32, 0, cat({a5(), big5()}), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,,](41)})"},
      {33, 0, cat({a5(), arrow}), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(42)})"},
      {34, 0, cat({a5(), arrow}), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(19)})"},
      {35, 0, cat({a5(), arrow}), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(17)})"},
  });
  // A variation of two bytes: 0x81 0x01 reads as 0x101 (bit 1: a left delimiter only).
  EXPECT_EQ(mtef5({v5::line({template5(1, 0x101, cat({a5(), v5::ch(1, '(')}))})}),
            mtef5({v5::line({template5(1, 0x01, cat({a5(), v5::ch(1, '(')}))})}));
  // Constructs the creator version does not have.
  EXPECT_EQ(mtef5({v5::line({template5(31, 0x0A, cat({a5(), arrow})), v5::ch(8, '1')})}, windows(300)),
            R"(\B{\C[,,,,,,,0,,](1)})");
  // The same 0x0A is built as \V(53) in the table, so only the creator version differs. The text
  // says "Overarrow", unlike the "vector" warning for combinations that are never built, such as
  // 0x0B.
  EXPECT_EQ(warnings(), "Overarrow : The Equation was not converted\n");
  // 0x3E is 0x30 for both directions, 0x0C for both texts and 2 for the harpoon kind. After the
  // drop the line must hold only the "1", with nothing of the two texts left over.
  EXPECT_EQ(mtef5({v5::line({template5(14, 0x3E, cat({a5(), b5(), arrow, arrow})), v5::ch(8, '1')})}, windows(300)),
            R"(\B{\C[,,,,,,,0,,](1)})");
  EXPECT_EQ(warnings(), "long arrow : The Equation was not converted\n");
}

// Expected nodes use the same numbers as in version 5, so a matching construct has the same string
// in both: root 13/0 here equals root 10/0 there. What differs is the record, where separate
// selectors often replace the bits of one variation.
TEST_F(ReaderTest, MathTypeVersion3Templates) {
  // As in version 5, L brings 16 points and R leaves the 12, so the expected sizes show which
  // character was used for which side.
  const bytes L = big3(), R = v3::ch16(22, 0xEC01), arrow = v3::ch16(6, 0xAE);
  // Variation 0 means both delimiters here, where version 5 needs 3. The half-open intervals have
  // a selector for each pair, so 11 gives the glyphs 5 and 4 without any nibbles. Scripts and
  // limits count differently as well: 15/0 takes only the superscript slot "b", 15/1 only the
  // subscript slot "a", and 39/0 takes the main slot with the upper limit "c".
  expect_templates3({
      // Fences: 0 both delimiters, 1 the left, 2 the right; 8 to 12 half-open intervals.
      {0, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](9)\V[,,,,,,12,0,0,](10)})"},
      {1, 1, cat({a3(), L}), R"(\T(1,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](3)})"},
      {2, 2, cat({a3(), R}), R"(\T(2,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,12,0,0,](8)})"},
      {3, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](5)\V[,,,,,,12,0,0,](6)})"},
      {4, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](22)\V[,,,,,,12,0,0,](22)})"},
      {5, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](24)\V[,,,,,,12,0,0,](24)})"},
      {6, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](11)\V[,,,,,,12,0,0,](12)})"},
      {7, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](13)\V[,,,,,,12,0,0,](14)})"},
      {8, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](5)\V[,,,,,,12,0,0,](5)})"},
      {9, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](6)\V[,,,,,,12,0,0,](6)})"},
      {10, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](6)\V[,,,,,,12,0,0,](5)})"},
      {11, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](5)\V[,,,,,,12,0,0,](4)})"},
      {12, 0, cat({a3(), L, R}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,0,](3)\V[,,,,,,12,0,0,](6)})"},
      {8, 3, cat({a3(), L}), "error 15 at CMlMathType::Read_v3_ParBoxClass"},
      {13, 0, cat({a3(), b3()}), R"(\T(11, 0){\B{\C[,,,,,,,4,0,](a)}\V(0)})"},
      {13, 1, cat({a3(), b3()}), R"(\T(12, 0){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(0)})"},
      {14, 0, cat({a3(), b3()}), R"(\T(6){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {14, 1, cat({a3(), b3()}), R"(\T(7){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      // Scripts: 0 superscript, 1 subscript, 2 both.
      {15, 0, cat({a3(), b3()}), R"(\T(17){\B{\C[,,,,,,,4,0,](b)}})"},
      {15, 1, cat({a3(), b3()}), R"(\T(16){\B{\C[,,,,,,,4,0,](a)}})"},
      {15, 2, cat({a3(), b3()}), R"(\T(15){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}})"},
      {15, 3, cat({a3(), b3()}), "error 15 at CMlMathType::Read_v3_templ_script"},
      {16, 0, a3(), R"(\T(45){\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {16, 1, a3(), R"(\T(45){\B{\C[,,,,,,,4,0,](a)}\V(25)})"},
      {17, 0, a3(), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(23)})"},
      {17, 1, a3(), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(25)})"},
      // Long arrows with their text below (1) or above.
      {18, 1, cat({a3(), arrow}), R"(\T(41){\B{\C[,,,,,,,4,0,](a)}\V(29)})"},
      {19, 0, cat({a3(), arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(30)})"},
      {20, 0, cat({a3(), arrow}), R"(\T(42){\B{\C[,,,,,,,4,0,](a)}\V(31)})"},
      // Braces over and under.
      {27, 0, cat({a3(), b3(), L}), R"(\T(3){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](15)})"},
      {28, 0, cat({a3(), b3(), L}), R"(\T(4){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](16)})"},
      // Limits: 0 upper, 1 lower, 2 both.
      {39, 0, cat({a3(), b3(), c3()}), R"(\T(23){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](c)}})"},
      {39, 1, cat({a3(), b3(), c3()}), R"(\T(22){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}})"},
      {39, 2, cat({a3(), b3(), c3()}), R"(\T(21){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}})"},
      {39, 3, cat({a3(), b3(), c3()}), "error 15 at CMlMathType::Read_v3_templ_lim"},
      // Long division (1: without the quotient) and slanted fractions.
      {40, 0, cat({a3(), b3()}), R"(\T(14){\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](a)}\V(32)})"},
      {40, 1, cat({a3(), b3()}), R"(\T(13){\B{\C[,,,,,,,4,0,](a)}\V(32)})"},
      {41, 0, cat({a3(), b3()}), R"(\T(8){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(21)})"},
      {41, 1, cat({a3(), b3()}), R"(\T(10){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(21)})"},
      {41, 2, cat({a3(), b3()}), R"(\T(9){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V(21)})"},
      {41, 3, cat({a3(), b3()}), "error 15 at slfract"},
      // Operators with scripts; scripts before the base.
      {42, 0, cat({a3(), b3(), c3(), sign3()}), R"(\T(26){\B{\S(450)}\B{\C[,,,,,,,4,0,](c)}})"},
      {42, 2, cat({a3(), b3(), c3(), sign3()}), R"(\T(24){\B{\S(450)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}})"},
      {42, 3, cat({a3(), b3(), c3(), sign3()}), "error 15 at intop"},
      {43, 1, cat({a3(), b3(), c3(), sign3()}), R"(\T(28){\B{\S(450)}\B{\C[,,,,,,,4,0,](b)}})"},
      {44, 0, cat({a3(), b3()}), R"(\T(20){\B{\C[,,,,,,,4,0,](b)}})"},
      {44, 1, cat({a3(), b3()}), R"(\T(19){\B{\C[,,,,,,,4,0,](a)}})"},
      {44, 2, cat({a3(), b3()}), R"(\T(18){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}})"},
      {44, 3, cat({a3(), b3()}), "error 15 at lscript"},
      // Bra-kets, arrows under and over, the arc.
      {45, 0, cat({a3(), b3(), L, L, L}), R"(\T(0,3){\B{\T(5){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\V[,,,,,,16,0,,](22)}}\V[,,,,,,16,0,,](9)\V[,,,,,,16,0,,](10)})"},
      {45, 1, cat({a3(), b3(), L, L}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](a)}\V[,,,,,,16,0,,](9)\V[,,,,,,16,0,,](22)})"},
      {45, 2, cat({a3(), b3(), L, L}), R"(\T(0,3){\B{\C[,,,,,,,4,0,](b)}\V(22)\V(10)})"},
      {46, 0, a3(), R"(\T(43){\B{\C[,,,,,,,4,0,](a)}\V(29)})"},
      {46, 2, a3(), R"(\T(43){\B{\C[,,,,,,,4,0,](a)}\V(31)})"},
      {47, 1, a3(), R"(\T(44){\B{\C[,,,,,,,4,0,](a)}\V(30)})"},
      {48, 0, a3(), R"(\T(46){\B{\C[,,,,,,,4,0,](a)}\V(19)})"},
  });
  // The version 3 tables have rows for the selectors 0 to 48, so 49 is the first one without a
  // template.
  EXPECT_EQ(mtef3({v3::line({template3(49, 0, a3())})}), "error 15 at CMlMathType::Read_v3_tmpl");
  // A known selector can be refused at the same place: 14 is accepted above with the variations 0
  // and 1, but 11 is reported by Read_v3_tmpl and not by a reader for fractions.
  EXPECT_EQ(mtef3({v3::line({template3(14, 11, cat({a3(), b3()}))})}), "error 15 at CMlMathType::Read_v3_tmpl");
}

TEST_F(ReaderTest, MathTypeVersion3Operators) {
  // Main slot, lower limit and upper limit, in this order. They are in each record of this test,
  // also where the variation places none of them, and the signs follow them.
  const bytes limits = cat({a3(), b3(), c3()});
  // A variation has no common meaning across selectors: 0 places no limits in 21 but both in 24,
  // and 2 places none in 29 but the lower one in 32. Each integral record holds exactly as many
  // sign characters as it counts, so contour row 21/4 has one, where the version 5 row 15/0x35 has
  // two. The upper bound differs too: 21 accepts 4 and refuses 5, while 26 already refuses 2.
  expect_templates3({
      // Integrals: plain and contour signs by variation, 1 to 3 signs; limits always placed.
      {21, 0, cat({limits, sign3()}), R"(\T(30){\B{\C[,,,,,,,4,0,](a)}\I(0,1)})"},
      {21, 2, cat({limits, sign3()}), R"(\T(32){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\B{\C[,,,,,,6,4,0,](c)}\I(0,1)})"},
      {21, 4, cat({limits, sign3()}), R"(\T(31){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(1,1)})"},
      {21, 5, cat({limits, sign3()}), "error 15 at CMlMathType::Read_v3_templ_integ"},
      {22, 3, cat({limits, sign3(), sign3()}), R"(\T(31){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(1,2)})"},
      {23, 1, cat({limits, sign3(), sign3(), sign3()}), R"(\T(31){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(0,3)})"},
      {24, 0, cat({limits, sign3()}), R"(\T(34){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\B{\C[,,,,,,6,4,0,](c)}\I(0,1)})"},
      {24, 2, cat({limits, sign3()}), R"(\T(33){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(1,1)})"},
      {24, 3, cat({limits, sign3()}), "error 15 at CMlMathType::Read_v3_templ_integ"},
      {25, 0, cat({limits, sign3(), sign3()}), R"(\T(33){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(1,2)})"},
      {26, 1, cat({limits, sign3(), sign3(), sign3()}), R"(\T(33){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\I(0,3)})"},
      {26, 2, cat({limits, sign3(), sign3(), sign3()}), "error 15 at CMlMathType::Read_v3_templ_integ"},
      // Big operators: odd selectors set their limits under and over, even ones as scripts.
      {29, 0, cat({limits, big3()}), R"(\T(38){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\L[,,,,,,,0,,](450,1)})"},
      {29, 1, cat({limits, sign3()}), R"(\T(39){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}\L(450,1)})"},
      {29, 2, cat({limits, sign3()}), R"(\T(35){\B{\C[,,,,,,,4,0,](a)}\L(450,1)})"},
      {29, 3, cat({limits, sign3()}), "error 15 at sum"},
      {30, 1, cat({limits, sign3()}), R"(\T(37){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}\L(450,1)})"},
      {31, 3, cat({limits, sign3()}), "error 15 at prod"},
      {32, 2, cat({limits, sign3()}), R"(\T(36){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\L(389,1)})"},
      {33, 3, cat({limits, sign3()}), "error 15 at coprod"},
      {34, 1, cat({limits, sign3()}), R"(\T(37){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}\L(145,1)})"},
      {34, 2, cat({limits, sign3()}), "error 15 at icoprod"},
      {35, 3, cat({limits, sign3()}), "error 15 at union"},
      {36, 0, cat({limits, sign3()}), R"(\T(36){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\L(86,1)})"},
      {37, 3, cat({limits, sign3()}), "error 15 at inter"},
      {38, 1, cat({limits, sign3()}), R"(\T(37){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,,4,0,](b)}\B{\C[,,,,,,,4,0,](c)}\L(84,1)})"},
  });
  // Template options with bit 1: the integral sign is a stretchy glyph.
  expect_templates3({{24, 0, cat({limits, sign3()}), R"(\T(34){\B{\C[,,,,,,,4,0,](a)}\B{\C[,,,,,,6,4,0,](b)}\B{\C[,,,,,,6,4,0,](c)}\V(0,1)})"}}, 1);
}

}  // namespace
