// What an Office Math element may hold before the stylesheet sees it: nesting and
// characters at their limits and one past them, and the elements of a part that
// nest too deeply set aside whole.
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
  EXPECT_EQ(office_math_fits(nested(k_max_office_math_nesting, "")), office_math_fit::fits);
  EXPECT_EQ(office_math_fits(nested(k_max_office_math_nesting + 1, "")), office_math_fit::too_deep);
  // Empty elements are no level deeper.
  EXPECT_EQ(office_math_fits(nested(k_max_office_math_nesting, "<m:ctrlPr/>")), office_math_fit::fits);
  // Characters of every text, blanks aside; a reference and a UTF-8 sequence are one each.
  const std::string budget(static_cast<size_t>(k_node_budget) - 2, 'x');
  EXPECT_EQ(office_math_fits(nested(1, run(budget + "&amp;\xCE\xB1   "))), office_math_fit::fits);
  EXPECT_EQ(office_math_fits(nested(1, run(budget + "&amp;\xCE\xB1" + "y"))), office_math_fit::too_large);
  EXPECT_EQ(office_math_fits(nested(1, run(budget) + run("&amp;\xCE\xB1" + std::string("y")))),
            office_math_fit::too_large);
  // Ampersands without a reference are characters too, each counted once.
  EXPECT_EQ(office_math_fits(nested(1, run(std::string(static_cast<size_t>(k_node_budget) + 1, '&')))),
            office_math_fit::too_large);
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
