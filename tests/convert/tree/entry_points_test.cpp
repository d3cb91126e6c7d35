// Entry points that stand without a reader: the query address, the LaTeX
// guess, the AsciiMath input check and the "not available" answers.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"

namespace {

TEST(EntryPoints, ReadersNotBuiltReportNotAvailable) {
  if (conversion_available(conversion_direction::speech_to_vqf)) GTEST_SKIP() << "every reader is built";
  ImportSettings settings;
  std::string out = "untouched";
  report_warning("old", "warning");
  EXPECT_FALSE(convert_speech_to_vqf("x plus one", out, settings));
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 12);
  EXPECT_EQ(CMlError::GetInstance().GetLocation(), "CMlMathSpeech not available");
  EXPECT_EQ(CMlWarning::GetInstance().GetWarningText(), "");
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
