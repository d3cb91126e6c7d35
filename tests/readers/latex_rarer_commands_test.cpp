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
  // A rule is a box filled with the colour of the text (black: a colour of
  // its own, as the first is none), as wide as the rule, of the size level
  // whose least height above the baseline comes nearest the rule's (a
  // twelfth of the size's 85 %: 1em the 125 % of level 5, 1ex the 50 % of
  // level 1), drawn at its lift; a strut is the editor's strut in a box of
  // that level. A thin rule is a line under the room it takes.
  const struct {
    const char* tex;
    const char* content;
    const char* lost;  // "" when nothing is
  } cases[] = {
      {R"($a\rule{1em}{1em}b$)", R"(\B{\C(a)\B[,,5,,,,,,,,128]{\SP(14)}\C(b)})", ""},
      {R"($a\rule{1ex}{1ex}b$)", R"(\B{\C(a)\B[,,1,,,,,,,,128]{\SP(11)\SP(10)}\C(b)})", ""},
      // 0.2 em of a 12-point equation lower: 76 of the nudge's 32nds of a point.
      {R"($a\rule[-0.2em]{0.3em}{0.6em}b$)", R"(\B{\C(a)\B[,76,4,,,,,,,,128]{\SP(10)\SP(9)}\C(b)})", ""},
      {R"($\color{red}\rule{1em}{1em}$)", R"(\B{\B[,,5,,,,,,,,128]{\SP(14)}})", ""},
      // A phantom's rule is painted white, as its letters are.
      {R"($\phantom{\rule{1em}{1em}}$)", R"(\B{\B{\B[,,5,,,,,,,,129]{\SP(14)}}})", ""},
      {R"($a\rule{0pt}{1em}b$)", R"(\B{\C(a)\B[,,5,,,,,,,,]{\MSA}\C(b)})", ""},
      {R"($a\rule{2em}{0.4pt}b$)", R"(\B{\C(a)\T(45){\B{\SP(14)\SP(14)}\V(23)}\C(b)})", ""},
      {R"($a\rule{0pt}{0pt}b$)", R"(\B{\C(a)\C(b)})", ""},
      // What of a rule no box holds is named: a height between two levels'
      // or beyond the tallest, a strut's depth, a thin rule's lift, all of a
      // rule of a length the reader cannot measure.
      {R"($a\rule{1em}{0.5em}b$)", R"(\B{\C(a)\B[,,1,,,,,,,,128]{\SP(14)}\C(b)})", "the height of \\rule"},
      {R"($\left( \rule{0pt}{2em} \right)$)", R"(\B{\T(0,0){\B{\B[,,3,,,,,,,,]{\MSA}}\V(3)\V(4)}})",
       "the height of \\rule"},
      {R"($a\rule[-1ex]{0pt}{3ex}b$)", R"(\B{\C(a)\B[,,0,,,,,,,,]{\MSA}\C(b)})", "the depth of \\rule"},
      {R"($a\rule[0.5ex]{1em}{0.4pt}b$)", R"(\B{\C(a)\T(45){\B{\SP(14)}\V(23)}\C(b)})", "the lift of \\rule"},
      {R"($a\rule{\linewidth}{1pt}b$)", R"(\B{\C(a)\C(b)})", "\\rule"},
      // A line is at most a tenth of an em thick and at least a tenth wide;
      // past either it is a box.
      {R"($a\rule{1em}{0.1em}b$)", R"(\B{\C(a)\T(45){\B{\SP(14)}\V(23)}\C(b)})", ""},
      {R"($a\rule{1em}{0.11em}b$)", R"(\B{\C(a)\B[,,10,,,,,,,,128]{\SP(14)}\C(b)})", "the height of \\rule"},
      {R"($a\rule{0.1em}{0.05em}b$)", R"(\B{\C(a)\T(45){\B{\SP(9)}\V(23)}\C(b)})", ""},
      {R"($a\rule{0.09em}{0.05em}b$)", R"(\B{\C(a)\B[,,10,,,,,,,,128]{\SP(9)}\C(b)})", "the height of \\rule"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(latex(c.tex), c.content) << c.tex;
    EXPECT_EQ(warnings(), *c.lost ? std::string(c.lost) + " : The Command was ignored\n" : "") << c.tex;
    EXPECT_EQ(error_text(), "error 0 at ") << c.tex;
  }
  // The fill's black is in the colours written with it.
  std::string native, tex;
  uint8_t flag = 0;
  ASSERT_TRUE(convert_latex_to_vqf(R"($\rule{1em}{1em}$)", native, windows(), flag, tex));
  EXPECT_NE(native.find("\\CLR(128,Color 128,1,1,0,0,0,0,1.0)"), std::string::npos) << native;
  // An old target holds no lift: the box stands on the baseline.
  EXPECT_EQ(latex(R"($\rule[1ex]{1ex}{1ex}$)", windows(300)), R"(\B{\B[,,1,,,,,,,,128]{\SP(11)\SP(10)}})");
  EXPECT_EQ(warnings(), "the lift of \\rule : The Command was ignored\n");
}

TEST_F(ReaderTest, LatexCommandsThatChangeHowTheirContentIsDrawnKeepIt) {
  // The content stays; what the editor cannot hold of the command is named.
  // A definition leaves nothing of itself behind.
  const struct {
    const char* tex;
    const char* content;
    const char* warnings;
  } cases[] = {
      // A lap takes one argument: what follows it is not its content.
      {R"($a\rlap{g}hij$)", R"(\B{\C(a)\C)" TX R"((g)\C(h)\C(i)\C(j)})",
       "the zero width of \\rlap : The Command was ignored\n"},
      {R"($\llap{x}\clap{y}$)", R"(\B{\C)" TX R"((x)\C)" TX R"((y)})",
       "the zero width of \\llap : The Command was ignored\nthe zero width of \\clap : The Command was ignored\n"},
      // The laps of mathtools hold math.
      {R"($\mathrlap{x}\mathllap{y}\mathclap{z}$)", R"(\B{\C(x)\C(y)\C(z)})",
       "the zero width of \\mathrlap : The Command was ignored\nthe zero width of \\mathllap : The Command was "
       "ignored\nthe zero width of \\mathclap : The Command was ignored\n"},
      // "\underbar" underlines text.
      {R"($\underbar{X}$)", R"(\B{\T(45){\B{\C)" TX R"((X)}\V(23)}})", ""},
      // "[b]" is the option of what it smashes, not content.
      {R"($\smash[b]{x}\smash[t]{y}\smash{z}$)", R"(\B{\C(x)\C(y)\C(z)})",
       "the zero depth of \\smash : The Command was ignored\nthe zero height of \\smash : The Command was "
       "ignored\nthe zero height and depth of \\smash : The Command was ignored\n"},
      {R"($\newcommand{\my}[1]{(#1)} x$)", R"(\B{\C(x)})", "\\newcommand : The Command was ignored\n"},
      {R"($\renewcommand*{\a}[2][0]{b}\providecommand\c d x$)", R"(\B{\C(x)})",
       "\\renewcommand : The Command was ignored\n\\providecommand : The Command was ignored\n"},
      // A raise moves a template in a row of its own; letters take the shift,
      // added to a shift of their own.
      {R"($\raise1ex\hbox{$\frac{a}{b}$}c$)", R"(\B{\B[,-140,,,,,,,,,]{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}\C(c)})", ""},
      {R"($\raisebox{2pt}{$\sqrt{\rlap{x}}$}$)", R"(\B{\B[,-100,,,,,,,,,]{\T(11, 0){\B{\C)" TX R"((x)}\V(0)}}})",
       "the zero width of \\rlap : The Command was ignored\n"},
      {R"($\raise1ex\hbox{x\lower2ex\hbox{y}}$)", R"(\B{\C[,-140,,7,,,,,0,](x)\C[,140,,7,,,,,0,](y)})", ""},
      // A lapped slash strikes only a character without scripts or primes:
      // the strike-through would leave them out.
      {R"($\rlap{/}{x}'$)", R"(\B{\C)" TX R"((/)\T(50){\B{\C(x)}\A(1,5)}})",
       "the zero width of \\rlap : The Command was ignored\n"},
      {R"($\rlap{/}{x}_1$)", R"(\B{\C)" TX R"((/)\C(x)\T(16){\B{\C(1)}}})",
       "the zero width of \\rlap : The Command was ignored\n"},
      // The struts are the editor's strut, of the height of the row's font.
      {R"($\sqrt{\mathstrut a}\strut b$)", R"(\B{\T(11, 0){\B{\MS\C(a)}\V(0)}\MS\C(b)})", ""},
      // A phantom keeps all the room of its content.
      {R"($a\vphantom{x}\hphantom{y}$)", R"(\B{\C(a)\B{\C[,,,,,,,,128,](x)}\B{\C[,,,,,,,,128,](y)}})",
       "the zero width of \\vphantom : The Command was ignored\nthe zero height and depth of \\hphantom : The Command "
       "was ignored\n"},
      {R"($\DeclareMathOperator*{\tr}{tr}\def\foo#1#2{x#1}\let\a=\b x$)", R"(\B{\C(x)})",
       "\\DeclareMathOperator : The Command was ignored\n\\def : The Command was ignored\n\\let : The Command was "
       "ignored\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(latex(c.tex), c.content) << c.tex;
    EXPECT_EQ(warnings(), c.warnings) << c.tex;
  }
}

// A character the text style writes by its code point.
#define CP(n) "\\u[,,,,,,,0,,](" #n ")"

TEST_F(ReaderTest, LatexTextAccentsAndLettersAreTheirCharacters) {
  expect_latex({
      {R"($\text{G\"{o}del}$)", R"(\B{\C)" TX R"((G))" CP(246) R"(\C)" TX R"((del)})"},
      // The blank after a control word ends its name.
      {R"($\text{\L ukasiewicz}$)", R"(\B{)" CP(321) R"(\C)" TX R"((ukasiewicz)})"},
      // Every accent, over a letter in braces or alone: the precomposed character.
      {R"($\text{\'e\`a\^u\~n\=a\.z\H{o}\r{a}\c{c}\v{s}\u{g}}$)",
       R"(\B{)" CP(233) CP(224) CP(251) CP(241) CP(257) CP(380) CP(337) CP(229) CP(231) CP(353) CP(287) "}"},
      // Over an i the accent takes the dotless letter's place.
      {R"($\text{na\"\i ve}$)", R"(\B{\C)" TX R"((na))" CP(239) R"(\C)" TX R"((ve)})"},
      // No precomposed character: the letter and the combining mark; no letter: the accent alone.
      {R"($\text{\c a\"{}}$)", R"(\B{\C)" TX R"((a))" CP(807) R"(\S(161)})"},
      // In math too, with the scripts of the letter.
      {R"($\"o_1$)", R"(\B{)" CP(246) R"(\T(16){\B{\C(1)}}})"},
      // The letters: "\o" and "\O" are letters, not the empty set.
      {R"($\L\l\o\O\ss\ae\AE\oe\OE\aa\AA$)",
       R"(\B{)" CP(321) CP(322) CP(248) CP(216) CP(223) CP(230) CP(198) CP(339) CP(338) CP(229) CP(197) "}"},
      {R"($\i\j$)", R"(\B{\S(225)\S(238)})"},
      // Over a j too the accent takes the dotless letter's place.
      {R"($\text{\^\j}$)", R"(\B{)" CP(309) "}"},
      // Over several letters the accent is on the first; the others stay.
      {R"($\text{\"{ab}}$)", R"(\B{)" CP(228) R"(\C)" TX R"((b)})"},
      {R"($\text{\c{ab}}$)", R"(\B{\C)" TX R"((a))" CP(807) R"(\C)" TX R"((b)})"},
  });
  EXPECT_EQ(warnings(), "");
}

TEST_F(ReaderTest, LatexDotsAreCentredBeforeASignOrARelation) {
  expect_latex({
      {R"($a_1 + \dots + a_n$)", R"(\B{\C(a)\T(16){\B{\C(1)}}\S(378)\S(130)\S(378)\C(a)\T(16){\B{\C(n)}}})"},
      {R"($x \dots = y \dots \cdot z$)", R"(\B{\C(x)\S(130)\S(187)\C(y)\S(130)\S(129)\C(z)})"},
      {R"($x_1, \dots, x_n \dots)$)",
       R"(\B{\C(x)\T(16){\B{\C(1)}}\C(\,)\SP(2)\S(246)\C(\,)\SP(2)\C(x)\T(16){\B{\C(n)}}\S(246)\C(\))})"},
      // amsmath's dots for commas, binary signs, products and integrals.
      {R"($\dotsc\dotsb\dotsm\dotsi\dotso$)", R"(\B{\S(246)\S(130)\S(130)\S(130)\S(246)})"},
  });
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
