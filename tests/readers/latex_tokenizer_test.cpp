// The LaTeX tokenizer: how a piece of LaTeX is cut into elements.
#include <gtest/gtest.h>

#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Each token as "code:name[options](arguments)".
std::string tokens_of(const std::string& text) {
  std::string out;
  for (const LatexCommand& token : CMlLatex::Tokenize(text)) {
    if (!out.empty()) out += " ";
    out += std::to_string(token.code) + ":" + token.name;
    if (!token.options.empty()) {
      out += "[";
      for (size_t i = 0; i < token.options.size(); ++i) out += (i ? "|" : "") + token.options[i];
      out += "]";
    }
    if (!token.arguments.empty()) {
      out += "(";
      for (size_t i = 0; i < token.arguments.size(); ++i) out += (i ? "|" : "") + token.arguments[i];
      out += ")";
    }
  }
  return out;
}

TEST_F(ReaderTest, LatexTokensOfCommandsGroupsAndCharacters) {
  struct token_case {
    const char* text;
    const char* tokens;
  };
  for (const token_case& c : std::initializer_list<token_case>{
           {"\\frac{a}{b}", "2:\\frac({a}|{b})"},
           // An argument is one token, as in TeX: one character will do.
           {"\\frac12", "2:\\frac(1|2)"},
           {"\\frac{1}2", "2:\\frac({1}|2)"},
           {"\\sqrt2x", "4:\\sqrt(2) 24:x"},
           {"\\frac 1 2", "2:\\frac(1|2)"},
           // A letter after the name makes another command.
           {"\\fracab", "23:\\fracab"},
           {"a \\over b", "54:\\over(a | b)"},
           {"x \\cr y \\cr", "55:(x|y)"},
           {"x \\cr y", "24:x 23:\\cr 24:y"},
           {"\\mathopen", "31:\\mathopen"},
           {"\\lnot", "23:\\lnot"},
           {"\\left( x \\right)", "19:\\left[(|)]( x )"},
           {"\\left\\{ x \\right\\}", "19:\\left[\\{|\\}]( x )"},
           // "\right" inside "\rightarrow" is no closing text.
           {"\\left( a \\rightarrow b \\right)", "19:\\left[(|)]( a \\rightarrow b )"},
           {"\\kern{3pt} x", "33:\\kern[3|pt] 24:x"},
           {"\\raise 2ex{y}", "39:\\raise[2|ex]({y})"},
           {"\\{", "24:{"},
           // A command name is its letters, or one other character.
           {"\\foo(x)", "23:\\foo 24:( 24:x 24:)"},
           {"\\|f\\|", "23:\\| 24:f 23:\\|"},
           {"a+b", "24:a 24:+ 24:b"},
           // A number's middle digits are one token; its first and last digits stand alone.
           {"123456", "24:1 68:2345 24:6"},
           {"123", "24:1 24:2 24:3"},
           {"12 3456x", "24:1 24:2 24:3 68:45 24:6 24:x"},
           {"ab", "24:a 24:b"},
           {"a}b", "24:a 24:b"},
           {"x^2_i", "24:x 11:^(2) 10:_(i)"},
           {"\\int\\limits_0^1", "23:\\int 10:\\limits_(0) 11:^(1)"},
           {"\xCE\xB1x", "24:\xCE\xB1 24:x"},
           {"\\sqrt[3]{x}", "4:\\sqrt[3]({x})"},
           {"$a$ b", "27:a 24:b"},
           {"% note\nx", "34:% note 24:x"},
           {"\\begin{array}[t]{lr} a & b \\end{array}", "20:\\begin{array}[t](lr| a & b )"},
           {"\\buildrel a \\over \\longrightarrow", "22:\\buildrel[\\longrightarrow]( a )"},
       }) {
    EXPECT_EQ(tokens_of(c.text), c.tokens) << c.text;
  }
}

TEST_F(ReaderTest, LatexTokenizerSkipsBrokenElementsWithAWarning) {
  // Trailing blanks end the piece: nothing is missing.
  EXPECT_EQ(tokens_of("x "), "24:x");
  EXPECT_EQ(error_text(), "error 0 at ");
  EXPECT_EQ(warnings(), "");
  // An element that does not parse is skipped (a command by its name) and
  // the rest is read; the error record keeps no fault of a read that goes on.
  const struct {
    const char* text;
    const char* tokens;
    const char* skipped;
  } cases[] = {
      {"a\\kern x", "24:a 24:x", "\\kern"},
      {"a\\left( x", "24:a 24:( 24:x", "\\left"},
      {"a $b", "24:a 24:b", "$"},
      {"a \\frac{b}", "24:a 1:b", "\\frac"},
      // An alignment mark outside a table aligns nothing: skipped without a word.
      {"a & b # c } d", "24:a 24:b 24:c 24:d", "#"},
  };
  for (const auto& c : cases) {
    clear_conversion_reports();
    EXPECT_EQ(tokens_of(c.text), c.tokens) << c.text;
    EXPECT_EQ(error_text(), "error 0 at ") << c.text;
    EXPECT_EQ(warnings().substr(0, warnings().find(' ')), c.skipped) << c.text;
  }
  // A comment without a line end runs to the end of the piece.
  EXPECT_EQ(tokens_of("a % no line end"), "24:a 34:% no line end");
  // A look at a piece stops at such an element, without a warning.
  clear_conversion_reports();
  EXPECT_EQ(CMlLatex::PeekTokens("a } b").size(), 1u);
  EXPECT_EQ(warnings(), "");
}

TEST_F(ReaderTest, LatexRowsAndCellsSplitOutsideNestedEnvironments) {
  using rows = std::vector<std::string>;
  EXPECT_EQ(CMlLatex::SplitRows("a \\\\ b \\\\", 0), (rows{"a ", " b "}));
  EXPECT_EQ(CMlLatex::SplitRows("a \\\\\\\\ b", 0), (rows{"a ", " ", "b"}));
  EXPECT_EQ(CMlLatex::SplitCells("a & \\begin{matrix} x & y \\end{matrix}", 0),
            (rows{"a ", " \\begin{matrix} x & y \\end{matrix}"}));
  EXPECT_EQ(CMlLatex::SplitCells("a&", 0), (rows{"a", ""}));
}

}  // namespace
