// LaTeX that users write beyond the common commands: environments of
// mathtools, pairs of aligned columns, rules, amsmath's general fraction,
// commands the reader leaves out, and the ligatures of text.
#include <gtest/gtest.h>

#include <string>

#include "convert/readers/latex/latex_tables.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Text in the document's text style.
#define TX "[,,,7,,,,,0,]"

TEST_F(ReaderTest, LatexEveryEnvironmentOfTheTablesIsRead) {
  // An environment the tables name is one its reader knows: none refuses the input.
  for (const latex_environment_row& row : latex_environment_table()) {
    const std::string name = row.name;
    const std::string tex = "$\\begin{" + name + "} a & b \\end{" + name + "}$";
    EXPECT_EQ(latex(tex).rfind("error", 0), std::string::npos) << tex << ": " << latex(tex);
  }
  // "rcases": the brace on the right, the columns flush left as those of "cases".
  expect_latex({
      {R"($\begin{rcases} a & b \end{rcases}$)",
       R"(\B{\T(2,0){\B{\T(47,1,2,0,0){\R(0,0){\B{\C(a)}}\R(0,0){\B{\C(b)}}}}\V(8)}})"},
      {R"($\begin{drcases} a \\ b \end{drcases}$)",
       R"(\B{\T(2,0){\B{\T(47,2,1,0,0){\R(0,0){\B{\C(a)}\B{\C(b)}}}}\V(8)}})"},
  });
  EXPECT_EQ(warnings(), "");
}

TEST_F(ReaderTest, LatexPairsOfAlignedColumnsStandApart) {
  // A column of a matrix per pair, its cells lined up at their relation and
  // mark: the pairs do not run together, and a pair's left side is set
  // right as TeX sets it. A row with fewer pairs leaves its cells empty.
  const char* pairs = R"(\B{\T(47,2,2,0,3){\R(3,0){\B{\C(a)&\S(187)\C(1)}\B{\C(c)&\S(187)\C(3)}})"
                      R"(\R(3,0){\B{\C(b)&\S(187)\C(2)}\B{}}}})";
  for (const char* environment : {"aligned", "alignedat", "align*", "alignat", "flalign"}) {
    const std::string name = environment;
    EXPECT_EQ(latex("$\\begin{" + name + "} a &= 1 & b &= 2 \\\\ c &= 3 \\end{" + name + "}$"), pairs) << name;
  }
  // Lines with marks outside an environment are aligned lines too.
  EXPECT_EQ(latex(R"($a &= 1 & b &= 2 \\ c &= 3$)"), pairs);
  // Copied as LaTeX, the pairs are those of an aligned environment again.
  std::string native, tex, written;
  uint8_t flag = 0;
  ASSERT_TRUE(convert_latex_to_vqf(R"($\begin{aligned} a &= 1 & b &= 2 \end{aligned}$)", native, windows(), flag, tex));
  LatexExportSettings ams;
  ams.LatexKind = 1;
  ASSERT_TRUE(convert_vqf_to_latex(editor_written(native), written, ams, "", "", ""));
  EXPECT_NE(written.find("\\begin{aligned}\n{{a}} & {=1} & {{b}} & {=2}\n\\end{aligned}"), std::string::npos)
      << written;
  expect_latex({
      // One pair is the pile of lines aligned at their marks.
      {R"($\begin{aligned} a &= 1 \\ c &= 3 \end{aligned}$)",
       R"(\M(3,0){\B{\C(a)&\S(187)\C(1)}\B{\C(c)&\S(187)\C(3)}})"},
      // "eqnarray" is one pair with its relation in a column of its own.
      {R"($\begin{eqnarray} a &=& b \\ c &=& d \end{eqnarray}$)",
       R"(\M(3,0){\B{\C(a)&\S(187)&\C(b)}\B{\C(c)&\S(187)&\C(d)}})"},
  });
}

TEST_F(ReaderTest, LatexRules) {
  // A thin rule on the baseline is a line under the room it takes.
  EXPECT_EQ(latex(R"($a\rule{2em}{0.4pt}b$)"), R"(\B{\C(a)\T(45){\B{\SP(6)\SP(6)}\V(23)}\C(b)})");
  EXPECT_EQ(warnings(), "");
  // Any other keeps the room of its width and is named: a strut, a raised
  // rule, a thick one, one of a length the reader cannot measure.
  const struct {
    const char* tex;
    const char* content;
  } named[] = {
      {R"($a\rule{0pt}{3ex}b$)", R"(\B{\C(a)\C(b)})"},
      {R"($a\rule[0.5ex]{1em}{0.4pt}b$)", R"(\B{\C(a)\SP(6)\C(b)})"},
      {R"($a\rule{1em}{1em}b$)", R"(\B{\C(a)\SP(6)\C(b)})"},
      {R"($a\rule{\linewidth}{1pt}b$)", R"(\B{\C(a)\C(b)})"},
      // A box it stood in alone keeps its room.
      {R"($\left( \rule{1pt}{2em} \right)$)", R"(\B{\T(0,0){\B{\SP(7)}\V(3)\V(4)}})"},
  };
  for (const auto& c : named) {
    EXPECT_EQ(latex(c.tex), c.content) << c.tex;
    EXPECT_EQ(warnings(), "\\rule : The Command was ignored\n") << c.tex;
    EXPECT_EQ(error_text(), "error 0 at ") << c.tex;
  }
}

TEST_F(ReaderTest, LatexGeneralFractions) {
  expect_latex({
      // No bar: the pair stacked, its delimiters growing round it as round a binomial.
      {R"($\genfrac{\{}{\}}{0pt}{}{b}{c+2}$)",
       R"(\B{\T(0,0){\B{\T(47,2,1,0,1){\R(1,0){\B{\C(b)}\B{\C(c)\S(378)\C(2)}}}}\V(7)\V(8)}})"},
      // No delimiters and display style; a delimiter of each kind and text style.
      {R"($\genfrac{}{}{}{0}{a}{b}$)", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {R"($\genfrac(]{1pt}{1}{a}{b}$)", R"(\B{\T(0,0){\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}}\V(3)\V(6)}})"},
      // The script styles are set as text style; a style past them as the place's.
      {R"($\genfrac{}{}{}{2}{a}{b}$)", R"(\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {R"($\genfrac{}{}{}{3}{a}{b}$)", R"(\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      {R"($\genfrac{}{}{}{4}{a}{b}$)", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})"},
      // A delimiter without a fence stands beside the fraction.
      {R"($\genfrac{}{/}{}{}{a}{b}$)", R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}\C(/)})"},
  });
  EXPECT_EQ(warnings(), "");
  // A thickness that is no length keeps the bar, and is no error.
  EXPECT_EQ(latex(R"($\genfrac{}{}{\x}{}{a}{b}$)"), R"(\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}})");
  EXPECT_EQ(error_text(), "error 0 at ");
}

TEST_F(ReaderTest, LatexACommandLeftOutTakesItsArguments) {
  EXPECT_EQ(latex(R"($\foo{a} {b} c$)"), R"(\B{\C(c)})");
  EXPECT_EQ(warnings(), "\\foo : The Command was ignored\n");
  EXPECT_EQ(latex(R"($\text{x \foo{y} z}$)"), R"(\B{\C)" TX R"((x )\C)" TX R"(( z)})");
  EXPECT_EQ(warnings(), "\\foo : The Command was ignored\n");
  // The font commands of packages are read as the reader's own: their arguments stay.
  EXPECT_EQ(latex(R"($\bm{x}\pmb{\mu}\Bbb{R}\mathds{1}\textsl{a}$)"),
            R"(\B{\C[,,,,,,,6,0,](x)\S[,,,,,,,6,0,](294)\C[,,,33,,,,1,0,](R)\C[,,,33,,,,1,0,](1)\C[,,,7,,,,4,0,](a)})");
  EXPECT_EQ(warnings(), "");
  EXPECT_EQ(latex(R"($\textsc{abc}$)"), R"(\B{\C)" TX R"((abc)})");
  EXPECT_EQ(warnings(), "the small capitals of \\textsc : The Command was ignored\n");
  // A known command's group stays.
  EXPECT_EQ(latex(R"($\land{x}$)"), R"(\B{\S(522)\C(x)})");
  // TeX takes blanks before an environment's name.
  EXPECT_EQ(latex(R"($\begin{matrix} a \end {matrix} + \begin {pmatrix} b \end{pmatrix}$)"),
            R"(\B{\T(47,1,1,0,1){\R(1,0){\B{\C(a)}}}\S(378))"
            R"(\T(0,0){\B{\T(47,1,1,0,1){\R(1,0){\B{\C(b)}}}}\V(3)\V(4)}})");
  EXPECT_EQ(warnings(), "");
}

TEST_F(ReaderTest, LatexCommandsUsersWrite) {
  expect_latex({
      // Four dots over the letter: the mark set over it.
      {R"($\ddddot{x}$)", R"(\B{\T(23){\B{\C(x)}\B{\S(676)}}})"},
      // "\mod" and "\pod" a quad away, as "\pmod".
      {R"($a \mod{n}$)", R"(\B{\C(a)\SP(13)\C[,,,,,0,,1,0,](mod)\SP(5)\C(n)})"},
      {R"($a \pod{m}$)", R"(\B{\C(a)\SP(13)\C(\()\C(m)\C(\))})"},
      {R"($\LaTeX \TeX$)", R"(\B{\C)" TX R"((LaTeX)\C)" TX R"((TeX)})"},
      // "\raisebox": its text, raised.
      {R"($\raisebox{1ex}{a b}$)", R"(\B{\C[,-140,,7,,,,,0,](a b)})"},
      {R"($\text{\textbackslash}$)", R"(\B{\C)" TX R"((\\)})"},
      // The ligatures of text; typewriter text keeps its signs.
      {R"($\text{``a'' --- -- don't}$)",
       R"(\B{\S(625)\C)" TX R"((a)\u[,,,,,,,0,,](8221)\C)" TX R"(( )\u[,,,,,,,0,,](8212)\C)" TX
       R"(( )\u[,,,,,,,0,,](8211)\C)" TX R"(( don)\u[,,,,,,,0,,](8217)\C)" TX R"((t)})"},
      {R"($\texttt{--}$)", R"(\B{\C[,,,37,0,,,1,0,](--)})"},
  });
  EXPECT_EQ(warnings(), "");
  // The height and depth "\raisebox" gives its box are named.
  EXPECT_EQ(latex(R"($\raisebox{1ex}[0pt][0pt]{a}$)"), R"(\B{\C[,-140,,7,,,,,0,](a)})");
  EXPECT_EQ(warnings(), "the height of \\raisebox : The Command was ignored\n");
}

}  // namespace
