// What the LaTeX reader writes so that the editor sets an equation as TeX
// does: the room around signs, operator names, punctuation and delimited
// groups, quads of an em, fraction parts at TeX's script size and no smaller
// than its second script size, a displayed integral's sign, and an
// evaluation bar beside what it closes.
#include <gtest/gtest.h>

#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// A function name: the document's function style.
#define FN "[,,,1,,,,,0,]"
// An ordinary atom (spacing class 0) by TeX's rules.
#define ORDINARY "[,,,,0,,,,,]"
// A sign of its operand: marked ordinary, as TeX makes it.
#define UNARY ORDINARY
// TeX's thin space: a sixth of an em.
#define THIN "\\SP(2)"
// A character at TeX's script size, seven tenths of the text's 12 points.
#define SCRIPT "[,,,,,,8.4,,0,]"
// A character at TeX's second script size, half the text's.
#define SECOND_SCRIPT "[,,,,,,6,,0,]"
// A sign at TeX's script size, without the room of a sign, as in TeX's script style.
#define SCRIPT_SIGN "[,,,,0,,8.4,0,,]"

TEST_F(ReaderTest, SignsOfAnOperandAreUnary) {
  expect_latex({
      // After an opening, a punctuation mark, an operator name, a relation or a sign.
      {R"($(-1)^n$)", R"(\B{\C(\()\S)" UNARY R"((291)\C(1)\C(\))\T(17){\B{\C(n)}}})"},
      {R"($x = -y$)", R"(\B{\C(x)\S(187)\S)" UNARY R"((291)\C(y)})"},
      {R"($a < -1$)", R"(\B{\C(a)\C(<)\S)" UNARY R"((291)\C(1)})"},
      {R"($a + -b$)", R"(\B{\C(a)\S(378)\S)" UNARY R"((291)\C(b)})"},
      {R"($[-1, +1]$)", R"(\B{\C(\[)\S)" UNARY R"((291)\C(1)\C(\,))" THIN R"(\S)" UNARY R"((378)\C(1)\C(\])})"},
      {R"($\sin -x$)", R"(\B{\C)" FN R"((sin))" THIN R"(\S)" UNARY R"((291)\C(x)})"},
      // A sign after a sign stays binary ("(--1)": the first is the operand's).
      {R"($(--1)$)", R"(\B{\C(\()\S)" UNARY R"((291)\S(291)\C(1)\C(\))})"},
      // Between operands a sign is binary; first in a row the editor sets it
      // as its operand's by itself.
      {R"($a-b$)", R"(\B{\C(a)\S(291)\C(b)})"},
      {R"($x^{-1}$)", R"(\B{\C(x)\T(17){\B{\S(291)\C(1)}}})"},
      // A closing bracket ends an operand: the sign after it is binary.
      {R"($(a)-b$)", R"(\B{\C(\()\C(a)\C(\))\S(291)\C(b)})"},
  });
}

TEST_F(ReaderTest, OperatorNamesStandAThinSpaceFromTheirOperand) {
  expect_latex({
      {R"($\det A$)", R"(\B{\C)" FN R"((det))" THIN R"(\C(A)})"},
      {R"($\inf g + \log 2$)", R"(\B{\C)" FN R"((inf))" THIN R"(\C(g)\S(378)\C)" FN R"((log))" THIN R"(\C(2)})"},
      {R"($\cos\theta$)", R"(\B{\C)" FN R"((cos))" THIN R"(\S(460)})"},
      // Between two names the editor's own room for names stands.
      {R"($\sin\cos x$)", R"(\B{\C)" FN R"((sin)\C)" FN R"((cos))" THIN R"(\C(x)})"},
      {R"($\sin^2 x$)", R"(\B{\C)" FN R"((sin)\T(17){\B{\C(2)}})" THIN R"(\C(x)})"},
      {R"($\sin\frac{x}{2}$)", R"(\B{\C)" FN R"((sin))" THIN R"(\T(6){\B{\C(2)}\B{\C(x)}\V(23)}})"},
      // A big operator after a name is an operator too: a thin space.
      {R"($\sin\sum x$)", R"(\B{\C)" FN R"((sin))" THIN R"(\T(35){\B{\C(x)}\L(450,1)}})"},
      // No room before an opening, a fence, or a space of the text's own.
      {R"($\sin(x)$)", R"(\B{\C)" FN R"((sin)\C(\()\C(x)\C(\))})"},
      {R"($\sin\left(x\right)$)", R"(\B{\C)" FN R"((sin)\T(0,0){\B{\C(x)}\V(3)\V(4)}})"},
      // A sign after a name is the operand's, and the name stands a thin space from it.
      {R"($\log + 1$)", R"(\B{\C)" FN R"((log))" THIN R"(\S)" UNARY R"((378)\C(1)})"},
      {R"($\sin\,x$)", R"(\B{\C)" FN R"((sin)\SP(10)\C(x)})"},
      {R"($\sin$)", R"(\B{\C)" FN R"((sin)})"},
  });
}

TEST_F(ReaderTest, QuadsAreAnEmWide) {
  expect_latex({
      {R"($a\quad b\qquad c$)", R"(\B{\C(a)\SP(14)\C(b)\SP(14)\SP(14)\C(c)})"},
  });
}

TEST_F(ReaderTest, FractionPartsTakeTeXsScriptSizesAndGoNoSmaller) {
  expect_latex({
      // Display: the outer parts in text style; the next fraction's in script
      // style: the small fraction, its parts at seven tenths by their own
      // size, a sign among them without its room; the third's at TeX's second
      // script size, the editor's script level; the fourth's no smaller.
      {R"(\[\frac{1}{1+\frac{1}{1+\frac{1}{1+\frac{1}{x}}}}\])",
       R"(\B{\T(6){\B{\C(1)\S(378)\T(7){\B{\C)" SCRIPT R"((1)\S)" SCRIPT_SIGN R"((378)\T(6){\B{\C(1)\S(378)\T(6){)"
       R"(\B{\C(x)}\B{\C(1)}\V(23)}}\B{\C(1)}\V(23)}}\B{\C)" SCRIPT R"((1)}\V(23)}}\B{\C(1)}\V(23)}})"},
      {R"(\[\frac{\frac{a}{b}}{\frac{c}{d}}\])",
       R"(\B{\T(6){\B{\T(7){\B{\C)" SCRIPT R"((d)}\B{\C)" SCRIPT R"((c)}\V(23)}}\B{\T(7){\B{\C)" SCRIPT R"((b)}\B{\C)" SCRIPT
       R"((a)}\V(23)}}\V(23)}})"},
      // A script of such parts is at the second script size, half the text's
      // (its box stands a level below the editor's script level).
      {R"(\[\frac{\frac{a^2}{b}}{c}\])",
       R"(\B{\T(6){\B{\C(c)}\B{\T(7){\B{\C)" SCRIPT R"((b)}\B{\C)" SCRIPT R"((a)\T(17){\B{\C)" SECOND_SCRIPT R"((2)}}}\V(23)}}\V(23)}})"},
      // A fraction in a script is set in the script's size.
      {R"($e^{\frac{\frac{a}{b}}{c}}$)",
       R"(\B{\C(e)\T(17){\B{\T(6){\B{\C(c)}\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}\V(23)}}}})"},
      // "\tfrac" is small at the size of the text.
      // A size switch inside the parts keeps its size in a script there.
      {R"(\[\frac{\frac{\large a^2}{b}}{c}\])",
       R"(\B{\T(6){\B{\C(c)}\B{\T(7){\B{\C)" SCRIPT R"((b)}\B{\C(a)\T(17){\B{\C(2)}}}\V(23)}}\V(23)}})"},
      {R"($\tfrac{a}{b}^{\tfrac{c}{d}}$)",
       R"(\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}\T(17){\B{\T(6){\B{\C(d)}\B{\C(c)}\V(23)}}}})"},
  });
}

TEST_F(ReaderTest, TableCellsAreInTextStyle) {
  expect_latex({
      // A fraction in a cell is the small fraction, its parts at TeX's script size.
      {R"(\[\begin{matrix}\frac{a}{b}\end{matrix}\])",
       R"(\B{\T(47,1,1,0,1){\R(1,0){\B{\T(7){\B{\C)" SCRIPT R"((b)}\B{\C)" SCRIPT R"((a)}\V(23)}}}}})"},
      {R"(\[\begin{array}{c}\frac{a}{b}\end{array}\])",
       R"(\B{\T(47,1,1,0,1){\R(1,0){\B{\T(7){\B{\C)" SCRIPT R"((b)}\B{\C)" SCRIPT R"((a)}\V(23)}}}}})"},
      {R"(\[\begin{cases}\frac{a}{b}\end{cases}\])",
       R"(\B{\T(1,0){\B{\T(47,1,1,0,0){\R(0,0){\B{\T(7){\B{\C)" SCRIPT R"((b)}\B{\C)" SCRIPT R"((a)}\V(23)}}}}}\V(7)}})"},
      // Those of "dcases" are in display style.
      {R"(\[\begin{dcases}\frac{a}{b}\end{dcases}\])",
       R"(\B{\T(1,0){\B{\T(47,1,1,0,0){\R(0,0){\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}}}}\V(7)}})"},
      // In "smallmatrix" (script style) a fraction is at the second script size.
      {R"(\[\begin{smallmatrix}\frac{a}{b}\end{smallmatrix}\])",
       R"(\B{\T(47,1,1,0,1){\R(1,0){\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}}}}})"},
      // The lines of an aligned pile are display style.
      {R"(\[\begin{aligned}a &= \frac{b}{c}\end{aligned}\])",
       R"(\M(3,0){\B{\C(a)&\S(187)\T(6){\B{\C(c)}\B{\C(b)}\V(23)}}})"},
  });
}

TEST_F(ReaderTest, PunctuationAndDelimitedGroupsStandApart) {
  expect_latex({
      // A thin space after a punctuation mark, outside script style.
      {R"($(x,y)$)", R"(\B{\C(\()\C(x)\C(\,))" THIN R"(\C(y)\C(\))})"},
      {R"($a;b,$)", R"(\B{\C(a)\C(;))" THIN R"(\C(b)\C(\,)})"},
      {R"($a_{i,j}$)", R"(\B{\C(a)\T(16){\B{\C(i)\C(\,)\C(j)}}})"},
      // A braced comma is an ordinary atom (a decimal comma); a colon is TeX's relation.
      {R"($1{,}5$)", R"(\B{\C(1)\C)" ORDINARY R"((\,)\C(5)})"},
      {R"($a:b$)", R"(\B{\C(a)\C(:)\C(b)})"},
      // A space of the text's own after the mark stands alone.
      {R"($a,\quad b$)", R"(\B{\C(a)\C(\,)\SP(14)\C(b)})"},
      // Two delimited groups: TeX's thin space and the outer sides of their
      // delimiters, wider once they have grown round a fraction or a table.
      {R"($\left(a\right)\left(b\right)$)",
       R"(\B{\T(0,0){\B{\C(a)}\V(3)\V(4)}\SP(11)\SP(9)\T(0,0){\B{\C(b)}\V(3)\V(4)}})"},
      // A letter with scripts does not make its delimiters grow.
      {R"($\left(x^2\right)\left(y\right)$)",
       R"(\B{\T(0,0){\B{\C(x)\T(17){\B{\C(2)}}}\V(3)\V(4)}\SP(11)\SP(9)\T(0,0){\B{\C(y)}\V(3)\V(4)}})"},
      {R"(\[\begin{pmatrix}a\\c\end{pmatrix}\begin{pmatrix}x\\y\end{pmatrix}\])",
       R"(\B{\T(0,0){\B{\T(47,2,1,0,1){\R(1,0){\B{\C(a)}\B{\C(c)}}}}\V(3)\V(4)}\SP(12)\SP(11))"
       R"(\T(0,0){\B{\T(47,2,1,0,1){\R(1,0){\B{\C(x)}\B{\C(y)}}}}\V(3)\V(4)}})"},
      {R"(\[\left(\sum x\right)\binom{n}{k}\])",
       R"(\B{\T(0,0){\B{\T(35){\B{\C(x)}\L(450,1)}}\V(3)\V(4)}\SP(12)\SP(11))"
       R"(\T(0,0){\B{\T(47,2,1,0,1){\R(1,0){\B{\C(n)}\B{\C(k)}}}}\V(3)\V(4)}})"},
      // In a script they stay as they are.
      {R"($x^{\left(a\right)\left(b\right)}$)",
       R"(\B{\C(x)\T(17){\B{\T(0,0){\B{\C(a)}\V(3)\V(4)}\T(0,0){\B{\C(b)}\V(3)\V(4)}}}})"},
  });
}

TEST_F(ReaderTest, DisplayedIntegralsTakeTheStretchySign) {
  expect_latex({
      {R"(\[\int_0^1 f\,dx\])", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\V(1,1)}\SP(10)\C(d)\C(x)})"},
      // Two signs keep the font's glyph of them.
      {R"(\[\oint_C f + \iint g\])",
       R"(\B{\T(31){\B{\C(f)}\B{\C(C)}\V(2,1)}\S(378)\T(30){\B{\C(g)}\I(0,2)}})"},
      // In text, in a fraction's parts and in scripts: the integral symbol.
      {R"($\int_0^1 f$)", R"(\B{\T(32){\B{\C(f)}\B{\C(0)}\B{\C(1)}\I(0,1)}})"},
      {R"(\[\frac{\int f}{2}\])", R"(\B{\T(6){\B{\C(2)}\B{\T(30){\B{\C(f)}\I(0,1)}}\V(23)}})"},
      {R"(\[e^{\int f}\])", R"(\B{\C(e)\T(17){\B{\T(30){\B{\C(f)}\I(0,1)}}}})"},
      {R"(\[\textstyle\int f\])", R"(\B{\T(30){\B{\C(f)}\I(0,1)}})"},
      // Also where display style is asked for inside a script.
      {R"(\[x_{\displaystyle\int f}\])", R"(\B{\C(x)\T(16){\B{\T(30){\B{\C(f)}\I(0,1)}}}})"},
  });
}

TEST_F(ReaderTest, AClosingDelimiterAloneClosesWhatStandsBeforeIt) {
  expect_latex({
      {R"($f(x)\Big|_{x=0}$)",
       R"(\B{\T(2,5,3){\B{\C(f)\C(\()\C(x)\C(\))}\V(22)}\T(16){\B{\C(x)\S(187)\C(0)}}})"},
      // Back to the relation, a punctuation mark or an opening without its closing.
      {R"($g = f\Big|_0^1, h$)",
       R"(\B{\C(g)\S(187)\T(2,5,3){\B{\C(f)}\V(22)}\T(15){\B{\C(0)}\B{\C(1)}}\C(\,))" THIN R"(\C(h)})"},
      {R"($(a \Bigr) b$)", R"(\B{\C(\()\T(2,5,3){\B{\C(a)}\V(4)}\C(b)})"},
      {R"($\bigg|$)", R"(\B{\T(2,5,5){\B{}\V(22)}})"},
      // An opening delimiter alone opens what follows it, as before.
      {R"($\Bigl\langle a$)", R"(\B{\T(1,5,3){\B{}\V(9)}\C(a)})"},
  });
}

}  // namespace
