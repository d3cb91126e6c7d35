// What the LaTeX reader writes so that the editor sets an equation as TeX
// does: the room around signs and operator names, quads of an em, fraction
// parts no smaller than TeX's second script size, a displayed integral's
// sign, and an evaluation bar beside what it closes.
#include <gtest/gtest.h>

#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// A function name: the document's function style.
#define FN "[,,,1,,,,,0,]"
// A sign of its operand: marked ordinary (spacing class 0), as TeX makes it.
#define UNARY "[,,,,0,,,,,]"
// TeX's thin space: a sixth of an em.
#define THIN "\\SP(2)"

TEST_F(ReaderTest, SignsOfAnOperandAreUnary) {
  expect_latex({
      // After an opening, a punctuation mark, an operator name, a relation or a sign.
      {R"($(-1)^n$)", R"(\B{\C(\()\S)" UNARY R"((291)\C(1)\C(\))\T(17){\B{\C(n)}}})"},
      {R"($x = -y$)", R"(\B{\C(x)\S(187)\S)" UNARY R"((291)\C(y)})"},
      {R"($a < -1$)", R"(\B{\C(a)\C(<)\S)" UNARY R"((291)\C(1)})"},
      {R"($a + -b$)", R"(\B{\C(a)\S(378)\S)" UNARY R"((291)\C(b)})"},
      {R"($[-1, +1]$)", R"(\B{\C(\[)\S)" UNARY R"((291)\C(1)\C(\,)\S)" UNARY R"((378)\C(1)\C(\])})"},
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

TEST_F(ReaderTest, FractionPartsGoNoSmallerThanTheSecondScriptSize) {
  expect_latex({
      // Display: the outer parts in text style, the next fraction's in script
      // style, the third's in TeX's second script size: the editor's first.
      {R"(\[\frac{1}{1+\frac{1}{1+\frac{1}{x}}}\])",
       R"(\B{\T(6){\B{\C(1)\S(378)\T(7){\B{\C(1)\S(378)\T(6){\B{\C(x)}\B{\C(1)}\V(23)}}\B{\C(1)}\V(23)}}\B{\C(1)}\V(23)}})"},
      // A fraction in a script is set in the script's size.
      {R"($e^{\frac{\frac{a}{b}}{c}}$)",
       R"(\B{\C(e)\T(17){\B{\T(6){\B{\C(c)}\B{\T(6){\B{\C(b)}\B{\C(a)}\V(23)}}\V(23)}}}})"},
      // "\tfrac" is small at the size of the text.
      {R"($\tfrac{a}{b}^{\tfrac{c}{d}}$)",
       R"(\B{\T(7){\B{\C(b)}\B{\C(a)}\V(23)}\T(17){\B{\T(6){\B{\C(d)}\B{\C(c)}\V(23)}}}})"},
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
  });
}

TEST_F(ReaderTest, AClosingDelimiterAloneClosesWhatStandsBeforeIt) {
  expect_latex({
      {R"($f(x)\Big|_{x=0}$)",
       R"(\B{\T(2,5,3){\B{\C(f)\C(\()\C(x)\C(\))}\V(22)}\T(16){\B{\C(x)\S(187)\C(0)}}})"},
      // Back to the relation, a punctuation mark or an opening without its closing.
      {R"($g = f\Big|_0^1, h$)",
       R"(\B{\C(g)\S(187)\T(2,5,3){\B{\C(f)}\V(22)}\T(15){\B{\C(0)}\B{\C(1)}}\C(\,)\C(h)})"},
      {R"($(a \Bigr) b$)", R"(\B{\C(\()\T(2,5,3){\B{\C(a)}\V(4)}\C(b)})"},
      {R"($\bigg|$)", R"(\B{\T(2,5,5){\B{}\V(22)}})"},
      // An opening delimiter alone opens what follows it, as before.
      {R"($\Bigl\langle a$)", R"(\B{\T(1,5,3){\B{}\V(9)}\C(a)})"},
  });
}

}  // namespace
