// LaTeX as programs and careful TeX users write it: the commands of LaTeX,
// amsmath, amssymb and mathtools, "$" inside the math, line breaks outside an
// environment, text, spacing lengths and the styles of limits and fractions.
#include <gtest/gtest.h>

#include <string>

#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Text in the document's text style; TS: with its signs as characters.
#define TX "[,,,7,,,,,0,]"
#define TS "[,,,7,0,,,,0,]"

TEST_F(ReaderTest, LatexCommandsOfAmsmathAndMathtools) {
  expect_latex({
      {R"($\ensuremath{x^2}$)", R"(\B{\C(x)\T(17){\B{\C(2)}}})"},
      // Italic capital Greek, omicron, and the names of brackets.
      {R"($\varGamma + \varOmega$)", R"(\B{\S[,,,,,,,4,0,](14)\S(378)\S[,,,,,,,4,0,](29)})"},
      {R"($\omicron\lbrack x\rbrack$)", R"(\B{\S(348)\C(\[)\C(x)\C(\])})"},
      // "\not": the negated relation where there is one, else the slash over it.
      {R"($a\not=b\not\in c\not\equiv d\not< e$)", R"(\B{\C(a)\S(304)\C(b)\S(321)\C(c)\S(564)\C(d)\S(318)\C(e)})"},
      {R"($a\not\approx b$)", R"(\B{\C(a)\T(56){\B{\S(60)}\V(21)}\C(b)})"},
      {R"($a\not{=}b$)", R"(\B{\C(a)\S(304)\C(b)})"},
      // Primes without an element before them are prime signs.
      {R"($f^{''}$)", R"(\B{\C(f)\T(17){\B{\S(388)\S(388)}}})"},
      // Spacing between an operator and its operand: the template's own.
      {R"($\int_0^1 \! f$)", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\I(0,1)}})"},
      // A switch after the first element of a piece.
      {R"($a \bf x$)", R"(\B{\C(a)\C[,,,,,,,2,0,](x)})"},
      {R"($a \Huge x$)", R"(\B{\C(a)\C[,,,,,,25,,0,](x)})"},
      // alignat and its kin are the aligned environments, their column count dropped.
      {R"($\begin{alignedat}{2} a &= b \\ e &= f \end{alignedat}$)",
       R"(\M(3,0){\B{\C(a)&\S(187)\C(b)}\B{\C(e)&\S(187)\C(f)}})"},
      {R"($\begin{split} a &= b \\ &= c \end{split}$)", R"(\M(3,0){\B{\C(a)&\S(187)\C(b)}\B{&\S(187)\C(c)}})"},
      {R"($\begin{equation*} x \end{equation*}$)", R"(\B{\C(x)})"},
      // Extensible arrows of mathtools.
      {R"($\xrightleftharpoons[b]{a}$)", R"(\B{\T(40){\B{\C(b)}\B{\C(a)}\V(50)}})"},
      // Tags follow the equation after a wide space.
      {R"($a\tag{1}$)", R"(\B{\C(a)\SP(14)\C)" TX R"((\(1\))})"},
      {R"($a\tag*{A}\notag$)", R"(\B{\C(a)\SP(14)\C)" TX R"((A)})"},
  });
  // Left out, and named: an environment the reader does not know keeps its lines.
  EXPECT_EQ(latex(R"($\begin{foo} a \\ b \end{foo}$)"), R"(\M(1,0){\B{\C(a)}\B{\C(b)}})");
  EXPECT_EQ(warnings(), "\\begin{foo} : The Command was ignored\n");
  EXPECT_EQ(latex(R"($a \end{foo} b$)"), R"(\B{\C(a)\C(b)})");
  EXPECT_EQ(warnings(), "\\end{foo} : The Command was ignored\n");
  // An arrow the editor has no stretching glyph of is drawn as one it has, and said so.
  EXPECT_EQ(latex(R"($\xmapsto{f}$)"), R"(\B{\T(42){\B{\C(f)}\V(30)}})");
  EXPECT_EQ(warnings(), "\\xmapsto : Drawn as \\xrightarrow\n");
  // All the equation held left out: refused as empty, with what went.
  EXPECT_EQ(latex(R"($\not$)"), "error 20 at CMlLatex::OutputVqf");
  EXPECT_EQ(warnings(), "\\not : The Command was ignored\n");
}

TEST_F(ReaderTest, LatexDelimitersOfAFixedSize) {
  expect_latex({
      // Facing each other, they enclose what stands between them.
      {R"($\Big( x \Big)$)", R"(\B{\T(0,5,3){\B{\C(x)}\V(3)\V(4)}})"},
      {R"($\bigg| x \bigg|$)", R"(\B{\T(0,5,5){\B{\C(x)}\V(22)\V(22)}})"},
      {R"($\bigl( a \Bigl[ b \Bigr] \bigr)$)",
       R"(\B{\T(0,5,1){\B{\C(a)\T(0,5,3){\B{\C(b)}\V(5)\V(6)}}\V(3)\V(4)}})"},
      // Alone, a fence of one side that keeps its size; a closing one closes
      // what stands before it.
      {R"($f\Big|_{x=0}$)", R"(\B{\T(2,5,3){\B{\C(f)}\V(22)}\T(16){\B{\C(x)\S(187)\C(0)}}})"},
      {R"($\Bigl\langle a$)", R"(\B{\T(1,5,3){\B{}\V(9)}\C(a)})"},
      {R"($a \Bigr) b$)", R"(\B{\T(2,5,3){\B{\C(a)}\V(4)}\C(b)})"},
      {R"($a \bigm/ b$)", R"(\B{\C(a)\C(/)\C(b)})"},
      // "\middle": a bar that grows with its fence.
      {R"($\left\{ x \middle| y \right\}$)", R"(\B{\T(0,0){\B{\T(5){\B{\C(x)}\B{\C(y)}\V(22)}}\V(7)\V(8)}})"},
      {R"($\left( a \middle\| b \middle| c \right)$)",
       R"(\B{\T(0,0){\B{\T(5){\B{\C(a)}\B{\T(5){\B{\C(b)}\B{\C(c)}\V(22)}}\V(24)}}\V(3)\V(4)}})"},
      {R"($\left( a \middle/ b \right)$)", R"(\B{\T(0,0){\B{\C(a)\C(/)\C(b)}\V(3)\V(4)}})"},
  });
  EXPECT_EQ(warnings(), "");
}

TEST_F(ReaderTest, LatexDollarSignsInsideTheMath) {
  expect_latex({
      // "$...$" in text inside the math is math in the text; "\$" a dollar sign.
      {R"(\text{if $x$} = y)", R"(\B{\C)" TX R"((if )\C(x)\S(187)\C(y)})"},
      {R"(a = b \tag{$*$})", R"(\B{\C(a)\S(187)\C(b)\SP(14)\C)" TX R"((\()\S(63)\C)" TX R"((\))})"},
      {R"(\$1 + 2)", R"(\B{\C($)\C(1)\S(378)\C(2)})"},
      {R"($\$1$)", R"(\B{\C($)\C(1)})"},
      {R"($\hbox{for all $n$}$)", R"(\B{\C)" TX R"((for all )\C(n)})"},
  });
}

TEST_F(ReaderTest, LatexLineBreaksOutsideAnEnvironment) {
  expect_latex({
      // The lines of a pile, as the editor writes its multi-line equations.
      {R"(x+1 \\ y)", R"(\M(1,0){\B{\C(x)\S(378)\C(1)}\B{\C(y)}})"},
      {R"(\[x \newline y\])", R"(\M(1,0){\B{\C(x)}\B{\C(y)}})"},
      {R"($x \\[0pt] y$)", R"(\M(1,0){\B{\C(x)}\B{\C(y)}})"},
      // With alignment marks, lines aligned at them.
      {R"($a &= b \\ c &= d$)", R"(\M(3,0){\B{\C(a)&\S(187)\C(b)}\B{\C(c)&\S(187)\C(d)}})"},
      // Inside a construct, a column; in a group, no line break of the piece.
      {R"($\frac{a \\ b}{c}$)", R"(\B{\T(6){\B{\C(c)}\B{\T(47,2,1,0,1){\R(1,0){\B{\C(a)}\B{\C(b)}}}}\V(23)}})"},
      {R"($\substack{a \\ b}$)", R"(\M(1,0){\B{\C(a)}\B{\C(b)}})"},
      // A break that ends the math breaks nothing.
      {R"($x \\$)", R"(\B{\C(x)})"},
      // In an array, the space after a break is no row of its own.
      {R"($\begin{array}{c} a \\[2pt] b \end{array}$)", R"(\M(1,0){\B{\C(a)}\B{\C(b)}})"},
  });
  EXPECT_EQ(warnings(), "\\\\[2pt] : The Command was ignored\n");
  // The space after a break is left out, and named when it is not nothing.
  EXPECT_EQ(latex(R"($x \\[0.6em] y$)"), R"(\M(1,0){\B{\C(x)}\B{\C(y)}})");
  EXPECT_EQ(warnings(), "\\\\[0.6em] : The Command was ignored\n");
  // A bracket that is no length is what the next line begins with.
  EXPECT_EQ(latex(R"($x \\ [a] $)"), R"(\M(1,0){\B{\C(x)}\B{\C(\[)\C(a)\C(\])}})");
  // A pile that is not the whole equation stands in its top box, where the
  // editor reads it (without one the text was refused).
  EXPECT_EQ(latex(R"({a \\ b}c)"), R"(\B{\M(1,0){\B{\C(a)}\B{\C(b)}}\C(c)})");
}

TEST_F(ReaderTest, LatexTextKeepsItsTiesAndHyphens) {
  expect_latex({
      // A tie and a control space are blanks of the text.
      {R"($\text{see~Eq.\ 3}$)", R"(\B{\C)" TX R"((see Eq. 3)})"},
      {R"($\text{a~~b}$)", R"(\B{\C)" TX R"((a  b)})"},
      // Signs in text are its characters: a hyphen is no minus.
      {R"($\text{built-in}$)", R"(\B{\C)" TS R"((built-in)})"},
      {R"($\text{C++}$)", R"(\B{\C)" TS R"((C++)})"},
  });
  // The editor keeps them so.
  std::string native, tex;
  uint8_t flag = 0;
  ASSERT_TRUE(convert_latex_to_vqf(R"($\text{built-in}$)", native, windows(), flag, tex));
  const std::string written = editor_written(native);
  EXPECT_NE(written.find("\\C[,,,7,0,,,,,](built-in)"), std::string::npos) << written;
}

TEST_F(ReaderTest, MathMLTextKeepsItsHyphens) {
  // The same for the text of MathML: a hyphen in mtext is no spaced minus.
  expect_mathml({
      {"<mtext>built-in</mtext><mo>-</mo><mi>x</mi>", R"(\B{\C[,,,,0,,,0,,](built-in)\S(291)\C(x)})"},
      {"<mtext>a = b</mtext>", R"(\B{\C[,,,,0,,,0,,](a = b)})"},
  });
}

TEST_F(ReaderTest, LatexSpacingLengthsBecomeTheNearestSpaces) {
  expect_latex({
      // TeX's em is the font size: the spaces of a share of the size. 2em:
      // two sizes; 3pt of a 12-point equation: a quarter; 18 mu: one size.
      {R"($\hspace{2em}x$)", R"(\B{\SP(14)\SP(14)\C(x)})"},
      {R"($\hspace{3pt}x$)", R"(\B{\SP(11)\C(x)})"},
      {R"($\mkern18mu x$)", R"(\B{\SP(14)\C(x)})"},
      {R"($\mspace{3mu}x$)", R"(\B{\SP(10)\C(x)})"},
      // Whole sizes, then the nearest of one or two smaller spaces: 2.37 em.
      {R"($\kern 1cm x$)", R"(\B{\SP(14)\SP(14)\SP(11)\SP(9)\C(x)})"},
      {R"($\hskip 1in x$)", R"(\B{\SP(14)\SP(14)\SP(14)\SP(14)\SP(14)\SP(14)\C(x)})"},
      // A pica is 12 points, the size; ten millimetres a centimetre.
      {R"($\hspace{1pc}x$)", R"(\B{\SP(14)\C(x)})"},
      {R"($\hspace{10mm}x$)", R"(\B{\SP(14)\SP(14)\SP(11)\SP(9)\C(x)})"},
      {R"($\hspace{1ex}x$)", R"(\B{\SP(11)\SP(10)\C(x)})"},
      // An ex is TeX's 0.43 em: ten of them are four sizes and 0.29.
      {R"($\hspace{10ex}x$)", R"(\B{\SP(14)\SP(14)\SP(14)\SP(14)\SP(10)\SP(9)\C(x)})"},
      {R"($\hspace{0.2em}x$)", R"(\B{\SP(10)\C(x)})"},
      // TeX's named spaces: 3, 4 and 5 mu, a quad and two.
      {R"($a\thinspace b\thickspace c\negthinspace d$)", R"(\B{\C(a)\SP(10)\C(b)\SP(10)\SP(9)\C(c)\SP(33)\C(d)})"},
      {R"($a\,b\:c\>d\;e\quad f\qquad g$)",
       R"(\B{\C(a)\SP(10)\C(b)\SP(11)\C(c)\SP(11)\C(d)\SP(10)\SP(9)\C(e)\SP(14)\C(f)\SP(14)\SP(14)\C(g)})"},
      // A length of the page may be a space of its own; one of the font is not.
      {R"($\hspace{1pt}x\hspace{1em}y\hspace{0.5em}z$)", R"(\B{\SP(1)\C(x)\SP(14)\C(y)\SP(13)\C(z)})"},
      // Backwards: the negative thin spaces.
      {R"($\hspace{-3pt}x$)", R"(\B{\SP(34)\C(x)})"},
      // Too little to hold: nothing.
      {R"($\hspace{0.01em}x$)", R"(\B{\C(x)})"},
  });
}

TEST_F(ReaderTest, LatexStylesOfLimitsFractionsAndPhantoms) {
  expect_latex({
      // Text style puts a sum's limits at its side, also when displayed.
      {R"(\[\textstyle\sum_i a\])", R"(\B{\T(36){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      {R"(\[\displaystyle\sum_i a\])", R"(\B{\T(38){\B{\C(a)}\B{\C(i)}\L(450,1)}})"},
      // A fraction in text style inside a fraction is small, its parts at
      // TeX's script size; a displayed one is not.
      {R"($\frac{\frac{a}{b}}{c}$)",
       R"(\B{\T(6){\B{\C(c)}\B{\T(7){\B{\C[,,,,,,8.4,,0,](b)}\B{\C[,,,,,,8.4,,0,](a)}\V(23)}}\V(23)}})"},
      {R"($\frac{\dfrac{a}{b}}{c}$)", R"(\B{\T(6){\B{\C(c)}\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}\V(23)}})"},
      {R"(\[\dfrac{\frac{a}{b}}{c}\])", R"(\B{\T(6){\B{\C(c)}\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}\V(23)}})"},
      // A phantom's fraction bar is as invisible as its letters.
      {R"($\phantom{\frac{a}{b}}$)",
       R"(\B{\B{\T(6){\B{\C[,,,,,,,,128,](b)}\B{\C[,,,,,,,,128,](a)}\V[,,,,,,,,128,](23)}}})"},
  });
}

TEST_F(ReaderTest, LatexMathInOtherAlphabetsIsItsLetters) {
  expect_latex({
      // Mathematical bold and italic letters (LibreOffice writes bold text so).
      {"$\\text{\xF0\x9D\x90\xA7}$", R"(\B{\C[,,,7,,,,2,0,](n)})"},
      {"$\xF0\x9D\x91\xA5$", R"(\B{\C(x)})"},
      {"$\xF0\x9D\x95\xBD$", R"(\B{\C[,,,35,,,,2,0,](R)})"},
  });
}

}  // namespace
