// Fractions, radicals, enclosures, scripts, rows, fences and tables of the
// MathML reader.
#include <gtest/gtest.h>

#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

TEST_F(ReaderTest, FractionsRadicalsAndEnclosures) {
  expect_mathml({
      {"<mfrac><mi>a</mi><mi>b</mi></mfrac>", "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}"},
      {"<mfrac bevelled=\"true\" linethickness=\"0\"><mi>a</mi><mi>b</mi></mfrac>",
       "\\B{\\T(10){\\B{\\C(a)}\\B{\\C(b)}\\V(21)}}"},
      {"<mfrac linethickness=\"0\"><mi>a</mi><mi>b</mi></mfrac>", "\\B{\\T(52){\\B{\\C(a)}\\B{\\C(b)}}}"},
      // Zero with a unit is no bar either (KaTeX's and Temml's binomials); any other thickness is a bar.
      {"<mfrac linethickness=\"0px\"><mi>a</mi><mi>b</mi></mfrac>", "\\B{\\T(52){\\B{\\C(a)}\\B{\\C(b)}}}"},
      {"<mfrac linethickness=\"0.0em\"><mi>a</mi><mi>b</mi></mfrac>", "\\B{\\T(52){\\B{\\C(a)}\\B{\\C(b)}}}"},
      {"<mfrac linethickness=\"0.5pt\"><mi>a</mi><mi>b</mi></mfrac>", "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}"},
      {"<mfrac linethickness=\"thick\"><mi>a</mi><mi>b</mi></mfrac>",
       "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V[,,,,,,,2,0,](23)}}"},
      // A square root holds every child, as a row.
      {"<msqrt><mi>a</mi><mi>b</mi></msqrt>", "\\B{\\T(11, 0){\\B{\\C(a)\\C(b)}\\V(0)}}"},
      // Right to left only for the direct children of the rtl row.
      {"<mrow dir=\"rtl\"><mroot><mi>x</mi><mn>3</mn></mroot><mrow><mroot><mi>x</mi><mn>3</mn></mroot></mrow></mrow>",
       "\\B{\\T(62, 0){\\B{\\C(x)}\\B{\\C(3)}\\V(62)}\\T(12, 0){\\B{\\C(x)}\\B{\\C(3)}\\V(0)}}"},
      {"<menclose notation=\"top left\"><mi>x</mi></menclose><menclose notation=\"left top\"><mi>y</mi></menclose>",
       "\\B{\\T(57){\\B{\\C(x)}\\V(38,1)}\\T(57){\\B{\\C(y)}\\V(38,1)}}"},
      {"<menclose notation=\"circle\"><mi>x</mi></menclose><menclose notation=\"radical\"><mi>y</mi></menclose>",
       "\\B{\\T(57){\\B{\\C(x)}\\V(38,7)}\\T(11, 0){\\B{\\C(y)}\\V(0)}}"},
      // Over and under lines, and frames named by their sides in any order.
      {"<menclose notation=\"top\"><mi>x</mi></menclose><menclose notation=\"bottom\"><mi>y</mi></menclose>",
       "\\B{\\T(46){\\B{\\C(x)}\\V(23)}\\T(45){\\B{\\C(y)}\\V(23)}}"},
      {"<menclose notation=\"right left bottom top\"><mi>x</mi></menclose>", "\\B{\\T(57){\\B{\\C(x)}\\V(38,0)}}"},
      {"<menclose notation=\"updiagonalstrike downdiagonalstrike\"><mi>x</mi></menclose>"
       "<menclose notation=\"downdiagonalstrike\"><mi>y</mi></menclose>"
       "<menclose notation=\"horizontalstrike\"><mi>z</mi></menclose>",
       "\\B{\\T(56){\\B{\\C(x)}\\V(37)}\\T(56){\\B{\\C(y)}\\V(36)}\\T(56){\\B{\\C(z)}\\V(23)}}"},
      {"<menclose notation=\"longdiv\"><mn>12</mn></menclose><menclose notation=\"box\"/>",
       "\\B{\\T(13){\\B{\\C(12)}\\V(32)}\\T(57){\\B{}\\V(38,0)}}"},
      // A row its style frames with a border is a boxed row (Temml's \boxed); other styles frame nothing.
      {"<mrow style=\"padding:3pt;border:1px solid;\"><mi>E</mi></mrow><mrow style=\"padding:3pt\"><mi>F</mi></mrow>",
       "\\B{\\T(57){\\B{\\C(E)}\\V(38,0)}\\C(F)}"},
  });
}

TEST_F(ReaderTest, ScriptsLimitsAndMultiscripts) {
  expect_mathml({
      {"<msubsup><mo>&#x222B;</mo><mn>0</mn><mn>1</mn></msubsup><mrow><mi>f</mi></mrow>",
       "\\B{\\T(32){\\B{\\C(f)}\\B{\\C(0)}\\B{\\C(1)}\\I(0,1)}}"},
      {"<msub><mo>&#x2211;</mo><mi>i</mi></msub>", "\\B{\\T(36){\\B{}\\B{\\C(i)}\\L(450,1)}}"},
      // msup of a large operator is an ordinary script.
      {"<msup><mo>&#x222B;</mo><mi>i</mi></msup>", "\\B{\\T(30){\\B{}\\I(0,1)}\\T(17){\\B{\\C(i)}}}"},
      {"<msup><mi>f</mi><mo>&#x2032;</mo></msup>", "\\B{\\A(1,5){\\C(f)}}"},
      {"<msup><mi>x</mi><mn>2</mn></msup><msub><mi>x</mi><mn>i</mn></msub>",
       "\\B{\\C(x)\\T(17){\\B{\\C(2)}}\\C(x)\\T(16){\\B{\\C(i)}}}"},
      // A group takes plain scripts too, not those of a large operator.
      {"<msup><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mn>2</mn></msup>",
       "\\B{\\C(a)\\S(378)\\C(b)\\T(17){\\B{\\C(2)}}}"},
      {"<msup><mrow><mo>(</mo><mi>a</mi><mo>)</mo></mrow><mn>2</mn></msup>",
       "\\B{\\T(0,3){\\B{\\C(a)}\\V(3)\\V(4)}\\T(17){\\B{\\C(2)}}}"},
      {"<mover><mi>x</mi><mo>&#xAF;</mo></mover>", "\\B{\\T(46){\\B{\\C(x)}\\V(23)}}"},
      // An arrow over a base is its arrow accent, marked or not.
      {"<mover><mi>x</mi><mo>&#x2192;</mo></mover>", "\\B{\\T(44){\\B{\\C(x)}\\V(30)}}"},
      {"<mover><mrow><mi>A</mi><mi>B</mi></mrow><mo>&#x2192;</mo></mover>", "\\B{\\T(44){\\B{\\C(A)\\C(B)}\\V(30)}}"},
      {"<mover accent=\"true\"><mi>x</mi><mo>&#x2192;</mo></mover>", "\\B{\\T(44){\\B{\\C(x)}\\V(30)}}"},
      {"<mover><mi>x</mi><mo accent=\"true\">&#x2192;</mo></mover>", "\\B{\\T(44){\\B{\\C(x)}\\V(30)}}"},
      // A tilde or hat over one character is its accent unless the producer
      // stretches it; over more it is the wide template.
      {"<mover><mi>x</mi><mo>&#x2DC;</mo></mover>", "\\B{\\A(2,4){\\C(x)}}"},
      {"<mover><mi>x</mi><mo stretchy=\"false\">^</mo></mover>", "\\B{\\A(2,12){\\C(x)}}"},
      {"<mover><mi>x</mi><mo stretchy=\"true\">&#x2DC;</mo></mover>", "\\B{\\T(46){\\B{\\C(x)}\\V(41)}}"},
      {"<mover><mrow><mi>x</mi><mi>y</mi></mrow><mo>^</mo></mover>", "\\B{\\T(46){\\B{\\C(x)\\C(y)}\\V(42)}}"},
      {"<mover><mo>&#x2192;</mo><mi>f</mi></mover>", "\\B{\\T(42){\\B{\\C(f)}\\V(30)}}"},
      {"<mover><mi>x</mi><mo>&#x2D9;</mo></mover>", "\\B{\\A(2,8){\\C(x)}}"},
      // Over a run of letters a marked accent is the accent template: the editor
      // would hang the accent on the first letter alone.
      {"<mover accent=\"true\"><mi>ab</mi><mo>&#x2D9;</mo></mover>", "\\B{\\T(49){\\B{\\C[,,,,,,,0,,](ab)}\\A(2,8)}}"},
      {"<mover><mi>x</mi><mi>y</mi></mover>", "\\B{\\T(23){\\B{\\C(x)}\\B{\\C(y)}}}"},
      {"<munder><mi>x</mi><mo>&#x23DF;</mo></munder>", "\\B{\\T(45){\\B{\\C(x)}\\V(16)}}"},
      {"<munder><mo>&#x2192;</mo><mtext>text</mtext></munder>", "\\B{\\T(41){\\B{\\C[,,,,,,,0,,](text)}\\V(30)}}"},
      {"<munder><mi>lim</mi><mi>x</mi></munder>", "\\B{\\T(22){\\B{\\C(lim)}\\B{\\C(x)}}}"},
      {"<munder><mo>&#x2211;</mo><mi>i</mi></munder><mi>a</mi>", "\\B{\\T(38){\\B{\\C(a)}\\B{\\C(i)}\\L(450,1)}}"},
      {"<munderover><mo>&#x2211;</mo><mi>a</mi><mi>b</mi></munderover><mi>c</mi>",
       "\\B{\\T(39){\\B{\\C(c)}\\B{\\C(a)}\\B{\\C(b)}\\L(450,1)}}"},
      {"<munderover><mo>=</mo><mi>a</mi><mi>b</mi></munderover>", "\\B{\\T(6){\\B{\\C(a)}\\B{\\C(b)}\\V(25)}}"},
      {"<munderover><mi>x</mi><mi>a</mi><mi>b</mi></munderover>",
       "\\B{\\T(21){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}}"},
      {"<mmultiscripts><mi>x</mi><mi>a</mi><mi>b</mi></mmultiscripts>", "\\B{\\C(x)\\T(15){\\B{\\C(a)}\\B{\\C(b)}}}"},
      {"<mmultiscripts><mi>x</mi><none/><mi>b</mi></mmultiscripts>", "\\B{\\C(x)\\T(17){\\B{\\C(b)}}}"},
      {"<mmultiscripts><mi>x</mi><mprescripts/><none/><mo>&#x2035;</mo></mmultiscripts>", "\\B{\\A(0,16){\\C(x)}}"},
      {"<mmultiscripts><mi>x</mi><mi>a</mi><mi>b</mi><mprescripts/><mi>c</mi><mi>d</mi></mmultiscripts>",
       "\\B{\\T(18){\\B{\\C(c)}\\B{\\C(d)}}\\C(x)\\T(15){\\B{\\C(a)}\\B{\\C(b)}}}"},
      // An odd list keeps the pairs before its lone last script.
      {"<mmultiscripts><mi>x</mi><mi>a</mi><mi>b</mi><mi>c</mi></mmultiscripts>",
       "\\B{\\C(x)\\T(15){\\B{\\C(a)}\\B{\\C(b)}}\\T(16){\\B{\\C(c)}}}"},
  });
  EXPECT_EQ(mathml("<msup><mi>x</mi></msup>"), "error 5 at CMlMathML::ReadChildNode");
  // A script element without any child says why it fails.
  for (const char* empty : {"<msub/>", "<msup></msup>", "<msubsup> </msubsup>"}) {
    EXPECT_EQ(mathml(empty), "error 5 at CMlMathML::ReadChildNode") << empty;
  }
}

TEST_F(ReaderTest, RowsPairBracketsIntoFences) {
  expect_mathml({
      {"<mrow><mo>(</mo><mi>a</mi><mo>)</mo></mrow>", "\\B{\\T(0,3){\\B{\\C(a)}\\V(3)\\V(4)}}"},
      {"<mrow><mo>(</mo><mo>)</mo></mrow>", "\\B{\\C(\\()\\C(\\))}"},
      {"<mrow><mi>a</mi><mo>)</mo><mi>b</mi></mrow>", "\\B{\\T(2,3){\\B{\\C(a)}\\V(4)}\\C(b)}"},
      {"<mrow><mi>a</mi><mo>(</mo><mi>b</mi></mrow>", "\\B{\\C(a)\\T(1,3){\\B{\\C(b)}\\V(3)}}"},
      {"<mrow><mo>[</mo><mi>x</mi><mo>)</mo></mrow>", "\\B{\\T(0,3){\\B{\\C(x)}\\V(5)\\V(4)}}"},
      // Brackets nest: each opener pairs with its own closer.
      {"<mrow><mo>(</mo><mo>(</mo><mi>x</mi><mo>)</mo><mo>)</mo></mrow>",
       "\\B{\\T(0,3){\\B{\\T(0,3){\\B{\\C(x)}\\V(3)\\V(4)}}\\V(3)\\V(4)}}"},
      {"<mrow><mo>(</mo><mi>a</mi><mo>(</mo><mi>b</mi><mo>)</mo><mi>c</mi><mo>)</mo><mi>d</mi></mrow>",
       "\\B{\\T(0,3){\\B{\\C(a)\\T(0,3){\\B{\\C(b)}\\V(3)\\V(4)}\\C(c)}\\V(3)\\V(4)}\\C(d)}"},
      {"<mrow><mo>[</mo><mi>a</mi><mo>(</mo><mi>b</mi><mo>]</mo></mrow>",
       "\\B{\\T(1,3){\\B{\\C(a)\\T(0,3){\\B{\\C(b)}\\V(3)\\V(6)}}\\V(5)}}"},
      {"<mrow><mi>a</mi><mo>)</mo><mo>(</mo><mi>b</mi><mo>)</mo></mrow>",
       "\\B{\\T(2,3){\\B{\\C(a)}\\V(4)}\\T(0,3){\\B{\\C(b)}\\V(3)\\V(4)}}"},
      // A bar is a delimiter when the markup says so (fence, form, texclass),
      // and an empty delimiter leaves that side open; angle brackets pair.
      {"<mrow><mo>|</mo><mi>x</mi><mo>|</mo></mrow>", "\\B{\\C(|)\\C(x)\\C(|)}"},
      {"<mrow><mo fence=\"true\">|</mo><mi>x</mi><mo fence=\"true\">|</mo></mrow>"
       "<mrow><mo fence=\"true\"></mo><mi>y</mi><mo fence=\"true\">|</mo></mrow><mrow><mo>&#x27E8;</mo><mi>a</mi>"
       "<mo>&#x27E9;</mo></mrow>",
       "\\B{\\T(0,3){\\B{\\C(x)}\\V(22)\\V(22)}\\T(2,3){\\B{\\C(y)}\\V(22)}\\T(0,3){\\B{\\C(a)}\\V(9)\\V(10)}}"},
      {"<mrow><mo form=\"prefix\">&#x2016;</mo><mi>v</mi><mo form=\"postfix\">&#x2016;</mo></mrow>",
       "\\B{\\T(0,3){\\B{\\C(v)}\\V(24)\\V(24)}}"},
      {"<mrow><mo data-mjx-texclass=\"OPEN\">|</mo><mi>a</mi><mo>|</mo><mi>b</mi>"
       "<mo data-mjx-texclass=\"CLOSE\">|</mo></mrow>",
       "\\B{\\T(0,3){\\B{\\C(a)\\C(|)\\C(b)}\\V(22)\\V(22)}}"},
      // A delimiter bar that ends a row closes it ("\left." written as nothing).
      {"<mrow><mi>f</mi><mo fence=\"true\">&#x2223;</mo></mrow><mrow><mi>a</mi><mo fence=\"true\">|</mo><mi>b</mi></mrow>",
       "\\B{\\T(2,3){\\B{\\C(f)}\\V(22)}\\C(a)\\C(|)\\C(b)}"},
      // A delimiter alone in a group of its own delimits the row around it.
      {"<mrow><mrow data-mjx-texclass=\"OPEN\"><mo>(</mo></mrow><mfrac linethickness=\"0\"><mi>n</mi><mi>k</mi></mfrac>"
       "<mrow data-mjx-texclass=\"CLOSE\"><mo>)</mo></mrow></mrow>",
       "\\B{\\T(0,3){\\B{\\T(52){\\B{\\C(n)}\\B{\\C(k)}}}\\V(3)\\V(4)}}"},
      // A large operator takes the element after it in a row with fences too.
      {"<mrow><mo>&#x2211;</mo><mi>x</mi><mo>(</mo><mi>y</mi><mo>)</mo></mrow>",
       "\\B{\\T(35){\\B{\\C(x)}\\L(450,1)}\\T(0,3){\\B{\\C(y)}\\V(3)\\V(4)}}"},
      {"<mfenced><mi>a</mi><mi>b</mi><mi>c</mi></mfenced>",
       "\\B{\\T(0,3){\\B{\\C(a)\\C(\\,)\\C(b)\\C(\\,)\\C(c)}\\V(3)\\V(4)}}"},
      {"<mfenced separators=\"; ,\"><mi>a</mi><mi>b</mi><mi>c</mi><mi>d</mi></mfenced>",
       "\\B{\\T(0,3){\\B{\\C(a)\\C(;)\\C(b)\\C(\\,)\\C(c)\\C(\\,)\\C(d)}\\V(3)\\V(4)}}"},
      {"<mfenced open=\"\" close=\"\" separators=\"|\"><mi>a</mi><mi>b</mi></mfenced>",
       "\\B{\\T(5){\\B{\\C(a)}\\B{\\C(b)}\\V(22)}}"},
      {"<mfenced open=\"\" close=\"\" separators=\"&#x2980;\"><mi>a</mi><mi>b</mi></mfenced>",
       "\\B{\\T(5){\\B{\\C(a)}\\B{\\C(b)}\\V(57)}}"},
      // Delimiters outside the nine texts are the stretchy glyphs of their characters.
      {"<mfenced open=\"&#x27E8;\" close=\"&#x27E9;\"><mi>a</mi></mfenced>", "\\B{\\T(0,3){\\B{\\C(a)}\\V(9)\\V(10)}}"},
      {"<mfenced open=\"&#x230A;\" close=\"&#x2016;\"/>", "\\B{\\T(0,3){\\B{}\\V(11)\\V(24)}}"},
      // Without a delimiter to draw, the content stays, between the characters
      // given; a side no glyph draws is a character before the fence's other side.
      {"<mfenced open=\"\" close=\"\"><mi>a</mi></mfenced>", "\\B{\\C(a)}"},
      {"<mfenced open=\"a\"><mi>b</mi></mfenced>", "\\B{\\C(a)\\T(2,3){\\B{\\C(b)}\\V(4)}}"},
  });
}

TEST_F(ReaderTest, RealWorldStructuresAreKept) {
  expect_mathml({
      // A token that holds markup (an operator stacked over another) is read through.
      {"<mo><mover><mo><mo>=</mo></mo><mtext>def</mtext></mover></mo>", "\\B{\\T(23){\\B{\\S(187)}\\B{\\C[,,,,,,,0,,](def)}}}"},
      // A fraction set in text style is the small fraction; a table cell's own
      // text style leaves it as it is.
      {"<mstyle displaystyle=\"false\" scriptlevel=\"0\"><mfrac><mn>1</mn><mn>2</mn></mfrac></mstyle>"
       "<mtable><mtr><mtd><mstyle displaystyle=\"false\"><mfrac><mn>1</mn><mn>2</mn></mfrac></mstyle></mtd>"
       "<mtd><mi>b</mi></mtd></mtr></mtable>",
       "\\B{\\T(7){\\B{\\C(2)}\\B{\\C(1)}\\V(23)}\\T(47,1,2,0,1){\\R(1,0){\\B{\\T(6){\\B{\\C(2)}\\B{\\C(1)}\\V(23)}}}"
       "\\R(1,0){\\B{\\C(b)}}}}"},
      // A fraction inside a text-style part of a larger one stays as it is
      // (a continued fraction).
      {"<mfrac><mn>1</mn><mstyle displaystyle=\"false\"><mrow><mi>a</mi><mo>+</mo><mfrac><mn>1</mn><mi>b</mi></mfrac>"
       "</mrow></mstyle></mfrac>",
       "\\B{\\T(6){\\B{\\C(a)\\S(378)\\T(6){\\B{\\C(b)}\\B{\\C(1)}\\V(23)}}\\B{\\C(1)}\\V(23)}}"},
      // Primes as one token or a row of them.
      {"<msup><mi>f</mi><mrow><mo>&#x2032;</mo><mo>&#x2032;</mo></mrow></msup><msup><mi>g</mi><mo>&#x2032;&#x2032;&#x2032;</mo></msup>",
       "\\B{\\A(1,6){\\C(f)}\\A(1,7){\\C(g)}}"},
      // Script level 1 is the script size (50 percent of 12 points).
      {"<mstyle scriptlevel=\"1\"><mi>x</mi></mstyle>", "\\B{\\C[,,,,,,6,4,0,](x)}"},
      // The children of a cell, of an mstyle or of the math element are a row.
      {"<mtable><mtr><mtd><mo>(</mo><mi>x</mi><mo>)</mo></mtd><mtd/></mtr></mtable>",
       "\\B{\\T(47,1,2,0,1){\\R(1,0){\\B{\\T(0,3){\\B{\\C(x)}\\V(3)\\V(4)}}}\\R(1,0){\\B{}}}}"},
      // More children than places: the last is the script, the rest the base.
      {"<munder><mi>argmin</mi><mo>&#x2061;</mo><mspace width=\"0.1667em\"/><mi>x</mi></munder>",
       "\\B{\\T(22){\\B{\\C[,,,1,,,,0,,](argmin)\\SP(2)}\\B{\\C(x)}}}"},
      // Padding over a text (spaces only) is no script.
      {"<mover><mo>&#x2192;</mo><mover><mrow><mspace width=\"0.4286em\"/><mi>f</mi></mrow><mspace width=\"3.5em\"/>"
       "</mover></mover>",
       "\\B{\\T(42){\\B{\\SP(4)\\C(f)}\\V(30)}}"},
      // Scripts on nothing: the prescripts of an isotope.
      {"<msubsup><mrow></mrow><mn>6</mn><mn>14</mn></msubsup><mi mathvariant=\"normal\">C</mi>",
       "\\B{\\T(15){\\B{\\C(6)}\\B{\\C(14)}}\\C[,,,,,,,0,,](C)}"},
  });
}

TEST_F(ReaderTest, TablesBecomeMatricesOrLines) {
  expect_mathml({
      {"<mrow><mi>x</mi></mrow><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
       "<mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable>",
       "\\B{\\C(x)\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(1,0){\\B{\\C(b)}\\B{\\C(d)}}}}"},
      {"<mtable columnalign=\"right\"><mtr rowalign=\"top\"><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
       "<mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable><mi>x</mi>",
       "\\B{\\T(47,2,2,1,2){\\R(2,1){\\B{\\C(a)}\\B{\\C(c)}}\\R(2,1){\\B{\\C(b)}\\B{\\C(d)}}}\\C(x)}"},
      {"<mtable columnalign=\"left right\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd><mtd><mi>c</mi></mtd>"
       "</mtr></mtable><mi>x</mi>",
       "\\B{\\T(47,1,3,0,0){\\R(0,0){\\B{\\C(a)}}\\R(2,0){\\B{\\C(b)}}\\R(2,0){\\B{\\C(c)}}}\\C(x)}"},
      {"<mtable rowlines=\"solid none\" columnlines=\"none solid\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd>"
       "<mtd><mi>c</mi></mtd></mtr><mtr><mtd><mi>d</mi></mtd><mtd/><mtd/></mtr><mtr><mtd/><mtd/><mtd/></mtr>"
       "</mtable><mi>x</mi>",
       "\\B{\\T(47,3,3,0,1){\\HL(23,0,0,2)\\VL(22,1,0,2)\\R(1,0){\\B{\\C(a)}\\B{\\C(d)}\\B{}}\\R(1,0){\\B{\\C(b)}"
       "\\B{}\\B{}}\\R(1,0){\\B{\\C(c)}\\B{}\\B{}}}\\C(x)}"},
      // A cell's own alignment: its attribute, or Temml's class.
      {"<mtable><mtr><mtd columnalign=\"left\"><mi>a</mi></mtd><mtd class=\"tml-right\"><mi>b</mi></mtd></mtr>"
       "</mtable><mi>x</mi>",
       "\\B{\\T(47,1,2,0,0){\\R(0,0){\\B{\\C(a)}}\\R(2,0){\\B{\\C(b)}}}\\C(x)}"},
      {"<mtable columnalign=\"right left\" columnspacing=\"1em\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd>"
       "</mtr></mtable><mi>x</mi>",
       "\\B{\\T(47,1,2,0,2){\\R(2,0){\\B{\\C(a)}}\\R(0,0){\\B{\\C(b)}}}\\C(x)}"},
      // An aligned environment (right, left, no space between): lines lined up
      // at their relations and marks, as the LaTeX reader reads it; KaTeX's
      // and Temml's forms.
      {"<mtable columnalign=\"right left\" columnspacing=\"0em\"><mtr><mtd><mi>a</mi></mtd><mtd><mrow><mrow></mrow>"
       "<mo>=</mo><mi>b</mi></mrow></mtd></mtr><mtr><mtd/><mtd><mo>=</mo><mi>c</mi></mtd></mtr></mtable>",
       "\\M(3,0){\\B{\\C(a)&\\S(187)\\C(b)}\\B{&\\S(187)\\C(c)}}"},
      {"<mtable><mtr><mtd class=\"tml-right\" style=\"padding-left:0em;padding-right:0em;\"><mi>a</mi></mtd>"
       "<mtd class=\"tml-left\" style=\"padding-left:0em;padding-right:0em;\"><mo>=</mo><mi>b</mi></mtd></mtr>"
       "</mtable>",
       "\\M(3,0){\\B{\\C(a)&\\S(187)\\C(b)}}"},
      // A lone one-column table is a stack of lines.
      {"<mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr><mtr><mtd><mi>c</mi></mtd></mtr>"
       "</mtable>",
       "\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}"},
      {"<mrow><mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr></mtable></mrow>",
       "\\M(1,0){\\B{\\C(a)}\\B{\\C(b)}}"},
      {"<mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr></mtable><mi>x</mi>",
       "\\B{\\T(47,2,1,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(b)}}}\\C(x)}"},
      {"<mtable side=\"left\"><mlabeledtr><mtd><mtext>(1)</mtext></mtd><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd>"
       "</mlabeledtr></mtable>",
       "\\B{\\T(47,1,1,0,0){\\R(0,0){\\B{\\C(\\(1\\))}}}\\SP(4)\\SP(4)\\SP(4)\\SP(4)\\SP(4)"
       "\\T(47,1,2,0,1){\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}}}"},
      {"<mtable><mlabeledtr><mtd><mtext>(1)</mtext></mtd><mtd><mi>a</mi></mtd></mlabeledtr></mtable>",
       "\\B{\\T(47,1,1,0,1){\\R(1,0){\\B{\\C(a)}}}\\SP(4)\\SP(4)\\SP(4)\\SP(4)\\SP(4)"
       "\\T(47,1,1,0,0){\\R(0,0){\\B{\\C(\\(1\\))}}}}"},
      // The widest row sets the columns (a short first row loses nothing after
      // it); a cell reads all it holds.
      {"<mtable><mtr><mtd><mi>a</mi><mi>b</mi></mtd></mtr><mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr>"
       "</mtable><mi>x</mi>",
       "\\B{\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)\\C(b)}\\B{\\C(c)}}\\R(1,0){\\B{}\\B{\\C(d)}}}\\C(x)}"},
      {"<mtable/><mtable><mtr/></mtable><mi>x</mi>", "\\B{\\C(x)}"},
      // A framed table, by its attribute or by cell borders; inner borders are rules.
      {"<mtable frame=\"solid\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr></mtable><mi>x</mi>",
       "\\B{\\T(57){\\B{\\T(47,1,2,0,1){\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}}}\\V(38,0)}\\C(x)}"},
      {"<mtable><mtr><mtd style=\"border-left:0.06em solid;border-top:0.06em solid;border-right:0.06em solid\"><mi>a</mi>"
       "</mtd><mtd style=\"border-top:0.06em solid;border-right:0.06em solid\"><mi>b</mi></mtd></mtr></mtable><mi>x</mi>",
       "\\B{\\T(57){\\B{\\T(47,1,2,0,1){\\VL(22,0,0,0)\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}}}\\V(38,0)}\\C(x)}"},
  });
}

}  // namespace
