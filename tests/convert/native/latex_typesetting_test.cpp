// The LaTeX the converter writes sets as the same equation written by hand: TeX
// keeps the spacing of relations and binary operators (an operator in braces
// would be an ordinary atom and lose it). Measured with pdflatex.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/convert/consumers_check.h"

namespace {

struct typeset_case {
  const char* content;  // the native \CONTENT
  const char* by_hand;  // what a TeX user writes for it
};

// clang-format off
constexpr typeset_case k_cases[] = {
    {R"(\B{\C(x=)\T(6){\B{\C(2a)}\B{\C(-b)\S(379)\T(11,0){\B{\C(b)\T(17){\B{\C(2)}}\C(-4ac)}\V(0)}}\V(23)}})",
     R"(x=\frac{-b\pm\sqrt{b^{2}-4ac}}{2a})"},
    {R"(\B{\C(a)\S(378)\C(b)\S(187)\C(c)})", "a+b=c"},
    {R"(\B{\S(57)\S(187)\C(x)\S(291)\C(y)})", R"(\alpha=x-y)"},
    {R"(\B{\C(2x)\S(257)\C(y)\S(464)\C(z)})", R"(2x\leq y\times z)"},
    {R"(\B{\C(n)\S(226)\C(N)\S(129)\C(k)})", R"(n\in N\cdot k)"},
    {R"(\B{\C(a)\S(401)\S(227)\C(\,)\C(b<c)})", R"(a\rightarrow\infty,b<c)"},
    // Function names as TeX sets them: the name's own command, or upright letters.
    {R"(\B{\C[,,,1,,,,,0,](sin)\SP(2)\C(x)\S(378)\C[,,,1,,,,,0,](log)\C(\()\C(y)\C(\))})", R"(\sin x+\log(y))"},
    {R"(\B{\C[,,,1,,,,,0,](foo)\SP(2)\C(x)})", R"(\mathrm{foo}\,x)"},
    // Letters of the plain face are upright.
    {R"(\B{\C[,,,,,0,,1,0,](W)\C[,,,,,0,,1,0,](A)\C(x)})", R"(\mathrm{WA}x)"},
};
// clang-format on

// The LaTeX of a native content, written out by the editor first (with its settings).
std::string latex_of(const std::string& content) {
  ceqn doc;
  if (!read_native_document(doc, R"(\INFORMATION{\VERSION(5, 7, 0)}\SETTING{}\CONTENT{)" + content + "}")) return {};
  const std::string vqf = write_native_document(doc);
  LatexExportSettings options;
  options.LatexKind = 4;  // the bare text, without the math delimiters
  std::string out;
  if (!convert_vqf_to_latex(vqf, out, options, "", "", "")) return {};
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

TEST(LatexTypesetting, OperatorsKeepTheirSpacing) {
  std::vector<std::string> math;
  for (const typeset_case& c : k_cases) {
    const std::string ours = latex_of(c.content);
    ASSERT_FALSE(ours.empty()) << c.content;
    math.push_back(ours);
    math.push_back(c.by_hand);
  }
  const std::vector<double> widths = convert_test::pdflatex_widths(math, 0x1, "spacing");
  ASSERT_EQ(widths.size(), math.size()) << "pdflatex refused the document";
  for (std::size_t i = 0; i < math.size(); i += 2) {
    SCOPED_TRACE(math[i] + "  by hand: " + math[i + 1]);
    ASSERT_GT(widths[i + 1], 0.0);
    EXPECT_LT(std::fabs(widths[i] - widths[i + 1]) / widths[i + 1], 0.02)
        << widths[i] << "pt against " << widths[i + 1] << "pt";
  }
}

// A function name is its command, which TeX spaces from a letter or digit
// after it itself; any other name of the function style is upright letters.
TEST(LatexTypesetting, FunctionNamesAreTheirCommands) {
  const struct {
    const char* content;
    const char* latex;
  } cases[] = {
      {R"(\B{\C[,,,1,,,,,0,](sin)\SP(2)\C(x)})", R"(\sin{x})"},
      {R"(\B{\C[,,,1,,,,,0,](log)\SP(2)\C(2)})", R"(\log2)"},
      // A thin space before what TeX does not space from the name stays.
      {R"(\B{\C[,,,1,,,,,0,](sin)\SP(2)\C(\()\C(y)\C(\))})", R"(\sin\hspace{0.17em}({y}))"},
      {R"(\B{\C[,,,1,,,,,0,](foo)\SP(2)\C(x)})", R"(\mathrm{foo}\hspace{0.17em}{x})"},
      {R"(\B{\C[,,,1,,,,,0,](sin)\SP(2)\S(57)})", R"(\sin\hspace{0.17em}\mathit{\alpha})"},
      // A wider space stays.
      {R"(\B{\C[,,,1,,,,,0,](sin)\SP(5)\C(x)})", R"(\sin\hspace{0.33em}{x})"},
  };
  for (const auto& c : cases) EXPECT_EQ(latex_of(c.content), c.latex) << c.content;
}

// A letter after a command word still stays apart from it.
TEST(LatexTypesetting, LettersAfterACommandWordStayApart) {
  EXPECT_EQ(latex_of(R"(\B{\S(57)\C(x)})"), R"(\mathit{\alpha}{x})");
  EXPECT_EQ(latex_of(R"(\B{\S(57)\C(x=y)})"), R"(\mathit{\alpha}{x}={y})");
}

}  // namespace
