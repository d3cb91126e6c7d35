// What an Office Math element may hold before the stylesheet sees it: nesting and
// characters at their limits and one past them, long texts handed over in pieces,
// and the elements of a part that nest too deeply set aside whole.
#include <gtest/gtest.h>

#include <string>

#include "core/base/equation_limits.h"
#include "import/word/office_math_bounds.h"

namespace {

std::string nested(size_t levels, const std::string& middle) {
  // The m:oMath element is level 1; each m:e below it one more.
  std::string out = "<m:oMath>";
  for (size_t i = 1; i < levels; ++i) out += "<m:e>";
  out += middle;
  for (size_t i = 1; i < levels; ++i) out += "</m:e>";
  return out + "</m:oMath>";
}

std::string run(const std::string& text) { return "<m:r><m:t xml:space=\"preserve\">" + text + "</m:t></m:r>"; }

TEST(OfficeMathBounds, NestingAndCharactersAtTheirLimitsAndOnePast) {
  std::string bounded;
  EXPECT_EQ(bound_office_math(nested(k_max_office_math_nesting, ""), bounded), office_math_fit::fits);
  EXPECT_EQ(bounded, nested(k_max_office_math_nesting, ""));
  EXPECT_EQ(bound_office_math(nested(k_max_office_math_nesting + 1, ""), bounded), office_math_fit::too_deep);
  EXPECT_TRUE(bounded.empty());
  // Blanks are no characters of the equation.
  const std::string budget(static_cast<size_t>(k_node_budget), 'x');
  EXPECT_EQ(bound_office_math(nested(1, run(budget + "   ")), bounded), office_math_fit::fits);
  EXPECT_EQ(bound_office_math(nested(1, run(budget + "y")), bounded), office_math_fit::too_large);
  // Empty elements are no level deeper.
  EXPECT_EQ(bound_office_math(nested(k_max_office_math_nesting, "<m:ctrlPr/>"), bounded), office_math_fit::fits);
}

TEST(OfficeMathBounds, LongTextsGoInPiecesThatCutNoCharacter) {
  std::string bounded;
  const std::string piece(k_office_math_text_piece, 'a');
  EXPECT_EQ(bound_office_math(nested(1, run(piece)), bounded), office_math_fit::fits);
  EXPECT_EQ(bounded, nested(1, run(piece)));  // a text of one piece stays as it is
  // A reference and a two-byte character are one character each, never cut.
  const std::string text = std::string(k_office_math_text_piece - 1, 'a') + "&amp;\xCE\xB1" + "b";
  ASSERT_EQ(bound_office_math(nested(1, run(text)), bounded), office_math_fit::fits);
  const std::string tag = "<m:t xml:space=\"preserve\">";
  EXPECT_EQ(bounded, "<m:oMath><m:r>" + tag + std::string(k_office_math_text_piece - 1, 'a') + "&amp;</m:t>" + tag +
                         "\xCE\xB1" + "b</m:t></m:r></m:oMath>");
}

TEST(OfficeMathBounds, ElementsOfAPartThatNestTooDeeplyAreSetAsideWhole) {
  const std::string fits = nested(k_max_office_math_nesting - 2, "<m:r><m:t>x</m:t></m:r>");
  const std::string deep = nested(k_max_office_math_nesting + 1, "");
  const std::string part = "<w:body><w:p>" + fits + "</w:p><w:p>" + deep + "<w:r/></w:p></w:body>";
  // (Compared as a whole: a difference would print pages of tags.)
  EXPECT_TRUE(set_aside_deep_office_math(part) ==
              "<w:body><w:p>" + fits + "</w:p><w:p><m:oMath nested-too-deeply=\"1\"/><w:r/></w:p></w:body>");
  EXPECT_TRUE(set_aside_deep_office_math("<w:body>" + fits + "</w:body>") == "<w:body>" + fits + "</w:body>");
}

}  // namespace
