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

TEST(EntryPoints, RefusedAsciiMathSaysWhy) {
  ImportSettings settings;
  std::string out = "untouched";
  report_error(5, "an earlier conversion");
  CMlWarning::GetInstance().Add("earlier", "warning");
  // An empty text and a byte outside ASCII are refused with their own reason,
  // never with what an earlier conversion left behind.
  for (const char* text : {"", "caf\xE9", "x \xE2\x86\x92 y"}) {
    EXPECT_FALSE(convert_asciimath_to_vqf(text, out, settings)) << text;
    EXPECT_EQ(CMlError::GetInstance().GetCode(), 17) << text;
    EXPECT_EQ(CMlError::GetInstance().GetMessageText(), "Not an ascii math data");
    EXPECT_EQ(CMlWarning::GetInstance().GetWarningText(), "");
  }
  EXPECT_EQ(out, "untouched");
  // Tabs, line ends and DEL pass the check.
  EXPECT_TRUE(convert_asciimath_to_vqf("a\tb\r\n\x7F", out, settings));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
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
      {"a_{n+1}", true},              // a braced script: AsciiMath would show the braces
      {"e^{i\\pi}", true},
      {"a_(n+1)", false},             // AsciiMath groups with parentheses
      // A command anywhere, whatever the first backslash is followed by.
      {"a\\ b+\\frac{1}{2}", true},
      {"1\\ 2 \\alpha", true},
      {"a\\ b_{n}", true},
      {"a\\ b\\ c", false},
      // "$" inside the math is no math of its own, but the commands are LaTeX.
      {"\\text{if $x$} = y", true},
      // Backquotes in a group or after a backslash are LaTeX's, not AsciiMath's delimiters.
      {"\\text{``a''}", true},
      {"\\overset{`}{a} + \\grave{b} + \\text{`c'}", true},
      {"\\`a + \\`b", true},
      {"`a` + `b`", false},
      {"`\\frac a b` + {`}", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_latex_text(c.text), c.latex) << c.text;
}

}  // namespace
