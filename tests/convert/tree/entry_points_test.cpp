// Entry points that stand without a reader: the query address, the LaTeX
// guess, the AsciiMath input check, and the list of available directions.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"

namespace {

TEST(EntryPoints, EveryDirectionIsAvailable) {
  using d = conversion_direction;
  for (d direction : {d::vqf_to_mathml, d::mathml_to_vqf, d::vqf_to_latex, d::latex_to_vqf, d::vqf_to_asciimath,
                      d::asciimath_to_vqf, d::vqf_to_query, d::vqf_to_speech, d::speech_to_vqf, d::mtef_to_vqf}) {
    EXPECT_TRUE(conversion_available(direction)) << static_cast<int>(direction);
  }
}

TEST(EntryPoints, AsciiMathInputCheckComesFirst) {
  ImportSettings settings;
  std::string out;
  report_error(5, "kept");
  EXPECT_FALSE(convert_asciimath_to_vqf("", out, settings));
  EXPECT_FALSE(convert_asciimath_to_vqf("caf\xE9", out, settings));
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "kept");  // refused before clearing
  // Tabs, line ends and DEL pass the check: the records are cleared and the reader runs.
  convert_asciimath_to_vqf("a\tb\r\n\x7F", out, settings);
  EXPECT_NE(CMlError::GetInstance().GetLocation(), "kept");
}

TEST(EntryPoints, LatexGuess) {
  const struct {
    const char* text;
    bool latex;
  } cases[] = {
      {"\\frac{1}{2}", true},         // backslash and a letter
      {"\\{", true},                  // backslash and a symbol
      {"x\\", true},                  // backslash at the end
      {"a\\ b", false},               // backslash and a blank
      {"\\2", false},                 // backslash and a digit
      {"`\\frac a b`", false},        // AsciiMath between backquotes near the start
      {"amath \\alpha endamath", false},
      {"plain text", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_latex_text(c.text), c.latex) << c.text;
}

}  // namespace
