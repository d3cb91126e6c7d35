// Fractions, long divisions and stacked pairs in every format.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// Kinds such as 13 have no denominator box, and GetDenominator then returns null. The check lets
// every table pass a denominator text anyway; for those kinds it is simply not used. A value of -1
// leaves the bar glyph to the kind, as with kind 6, which then writes \V(23).
CMlFraction* fraction(tree& t, int32_t kind, const char* numerator, const char* denominator, int32_t value = -1) {
  CMlFraction* f = t.add(new CMlFraction(kind, value));
  chars(f->GetNumerator(), numerator);
  if (f->GetDenominator() != nullptr) chars(f->GetDenominator(), denominator);
  return f;
}

// P and Q make the box order visible, and it varies by kind: 6 and 14 write the denominator first,
// 8, 10 and 52 the numerator. For kind 52 it also depends on the Mac version, with P first for 553
// and Q first for 570. Swapping the order for one target would turn its fractions upside down.
TEST_F(ConvertTest, FractionNativeBoxOrderAndGlyphs) {
  const struct {
    int32_t kind, value;
    ImportSettings settings;
    const char* native;
  } cases[] = {
      {6, -1, windows_842(), "\\T(6){\\B{\\C(Q)}\\B{\\C(P)}\\V(23)}"},
      {6, 25, windows_842(), "\\T(6){\\B{\\C(Q)}\\B{\\C(P)}\\V(25)}"},
      {8, -1, windows_842(), "\\T(8){\\B{\\C(P)}\\B{\\C(Q)}\\V(21)}"},
      {10, -1, windows_842(), "\\T(10){\\B{\\C(P)}\\B{\\C(Q)}\\V(21)}"},
      {13, -1, windows_842(), "\\T(13){\\B{\\C(P)}\\V(32)}"},
      {14, -1, windows_842(), "\\T(14){\\B{\\C(Q)}\\B{\\C(P)}\\V(32)}"},
      {52, -1, windows_842(), "\\T(52){\\B{\\C(P)}\\B{\\C(Q)}}"},
      {52, -1, mac(553), "\\T[,,,,,,,,0,](52){\\B{\\C[,,,,,,,,,1](P)}\\B{\\C[,,,,,,,,,1](Q)}}"},
      {52, -1, mac(570), "\\T[,,,,,,,,0,](52){\\B{\\C(Q)}\\B{\\C(P)}}"},
      {54, -1, windows_842(), "\\T(54){\\B{\\C(P)}\\V(35)}"},
      {60, -1, windows_842(), "\\T(60){\\B{\\C(P)}\\V(55)}"},
  };
  for (const auto& c : cases) {
    tree t;
    CMlFraction* f = fraction(t, c.kind, "P", "Q", c.value);
    f->Attribute().mode = c.settings.Platform == 1 ? 1 : 0;  // Mac templates carry their colour index
    f->Attribute().style = 0;
    EXPECT_EQ(f->GenerateVqf(c.settings), c.native) << c.kind;
  }
  CMlFraction lone(13, -1);
  EXPECT_EQ(lone.GetDenominator(), nullptr);
  // The child count has to agree with the missing denominator, so that a walk over the children
  // stops after the numerator.
  EXPECT_EQ(lone.GetChildCount(), 1);
  // Kind 52 has no bar and kind 99 is unknown, yet both answer -1. The result alone does not tell
  // whether a kind is valid.
  EXPECT_EQ(CMlFraction(52, -1).GetBarGlyph(), -1);
  EXPECT_EQ(CMlFraction(99, -1).GetBarGlyph(), -1);
}

// Four kinds side by side in one box keep their own box order: b before a for kind 6, but c before
// d for kind 8. Kind 13 has a single box, and kind 52 ends without a \V.
TEST_F(ConvertTest, FractionNativeReadsBackIntoTheEditor) {
  tree t;
  fraction(t, 6, "a", "b");
  fraction(t, 8, "c", "d");
  fraction(t, 13, "q", "");
  fraction(t, 52, "u", "v");
  EXPECT_EQ(editor_content(t.root),
            "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}\\T(8){\\B{\\C(c)}\\B{\\C(d)}\\V(21)}"
            "\\T(13){\\B{\\C(q)}\\V(32)}\\T(52){\\B{\\C(u)}\\B{\\C(v)}}}");
}

// The bar glyph can change the meaning of kind 6: with 25 or 58 it is no fraction but a relation
// sign with the denominator below and the numerator above. Kinds 14 and 55 become two-row tables
// with the numerator on top; the division mark goes on the denominator for 14 and on the numerator
// for 55. The unknown kind 99 writes nothing.
TEST_F(ConvertTest, FractionMathML) {
  const struct {
    int32_t kind, value;
    const char* mathml;
  } cases[] = {
      {6, -1, "<mfrac><mi>a</mi><mi>b</mi></mfrac>"},
      {6, 25, "<munderover><mi>=</mi><mi>b</mi><mi>a</mi></munderover>"},
      {6, 58, "<munderover><mi>&#x2261;</mi><mi>b</mi><mi>a</mi></munderover>"},
      {7, -1, "<mfrac><mi>a</mi><mi>b</mi></mfrac>"},
      {9, -1, "<mfrac bevelled=\"true\"><mi>a</mi><mi>b</mi></mfrac>"},
      {52, -1, "<mfrac linethickness=\"0\"><mi>a</mi><mi>b</mi></mfrac>"},
      {13, -1, "<menclose notation=\"longdiv\"><mi>a</mi></menclose>"},
      {54, -1, "<menclose notation=\"bottom\"><mrow><mi>)</mi><mi>a</mi></mrow></menclose>"},
      {60, -1, "<menclose notation=\"bottom\"><mrow><mi>/</mi><mi>a</mi></mrow></menclose>"},
      {14, -1,
       "<mtable columnspacing=\"0pt\" rowspacing=\"0pt\"><mtr><mtd columnalign=\"right\"><mi>a</mi></mtd></mtr>"
       "<mtr><mtd columnalign=\"right\"><menclose notation=\"longdiv\"><mi>b</mi></menclose></mtd></mtr></mtable>"},
      {55, -1,
       "<mtable columnspacing=\"0pt\" rowspacing=\"0pt\"><mtr><mtd columnalign=\"right\"><menclose "
       "notation=\"bottom\"><mrow><mi>)</mi><mi>a</mi></mrow></menclose></mtd></mtr><mtr><mtd "
       "columnalign=\"right\"><mi>b</mi></mtd></mtr></mtable>"},
      {99, -1, ""},
  };
  for (const auto& c : cases) {
    tree t;
    fraction(t, c.kind, "a", "b", c.value);
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), c.mathml) << c.kind;
  }
}

// Kind 7 uses \tfrac in mode 1 with 0x1 and otherwise falls back to a \scriptsize box. Mode 2
// avoids \raise, \hbox and \atop: stacked kinds such as 14, 52 and 55 turn into a one-column array
// there. The "b" given to kinds 13 and 54 never appears, because they write only the numerator.
TEST_F(ConvertTest, FractionLatexByMode) {
  const struct {
    int32_t kind;
    int mode;
    uint32_t packages;
    const char* latex;
  } cases[] = {
      {6, 0, 0, "\\frac{a}{b}"},
      {7, 1, 0x1, "\\tfrac{a}{b}"},
      {7, 0, 0, "\\mbox{\\scriptsize $\\frac{a}{b}$}"},
      {8, 0, 0, "\\raise0.7ex\\hbox{${a}$}\\!\\!\\left/{}\\right.\\!\\!\\lower0.7ex\\hbox{${b}$}"},
      {8, 2, 0, "{}^{a}\\!\\!\\diagup\\!\\!{}_{b}\\;"},
      {10, 1, 0x1, "{a}\\slash{b}"},
      {10, 2, 0, "{a}\\diagup{b}"},
      {13, 0, 0, "{{\\hfill\\,\\,\\,}\\atop{\\left){}\\right.\\!\\!\\!\\overline{\\,\\,\\,{a}}}}"},
      {13, 2, 0, "\\overline{\\left){a}\\right.}"},
      {14, 0, 0, "{{\\hfill\\,\\,\\, {a}}\\atop{\\left){}\\right.\\!\\!\\!\\overline{\\,\\,\\,{b}}}}"},
      {14, 2, 0, "\\begin{array}{c}{a}\\\\{\\overline{\\left){b}\\right.}}\\end{array}"},
      {52, 0, 0, "{{a}\\atop{b}}"},
      {52, 2, 0, "\\begin{array}{c}{a}\\\\{b}\\end{array}"},
      {54, 0, 0, "{{\\left){}\\right.\\!\\!\\!\\underline{\\,\\,\\,{a}}}\\atop{\\hfill\\,\\,\\,}}"},
      {55, 0, 0, "{{\\left){}\\right.\\!\\!\\!\\underline{\\,\\,\\,{a}}}\\atop{\\hfill\\,\\,\\, {b}}}"},
      {55, 2, 0, "\\begin{array}{c}{\\underline{\\left){a}\\right.}}\\\\{b}\\end{array}"},
  };
  for (const auto& c : cases) {
    tree t;
    fraction(t, c.kind, "a", "b");
    EXPECT_EQ(latex_of(t.root, latex_settings(c.mode, c.packages)), c.latex) << c.kind << "/" << c.mode;
  }
  // The angle division has no LaTeX form: a warning, not an error of a
  // conversion that succeeds, and its dividend stays.
  tree angle;
  fraction(angle, 60, "a", "");
  EXPECT_EQ(latex_of(angle.root, latex_settings()), "{a}");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
  EXPECT_EQ(warnings(), "The Equation was not converted : fraction\n");
}

// Writing LaTeX is not free of side effects here: the writer stores the reduced size in the node
// itself. Code that writes one tree to several formats has to reckon with the changed size.
TEST_F(ConvertTest, SmallFractionsShrinkOnceAndKeepTheirOwnSize) {
  tree t;
  CMlFraction* f = fraction(t, 7, "a", "b");
  f->Attribute().mode = 1;
  f->Attribute().size = 12;
  EXPECT_EQ(latex_of(t.root, latex_settings(0, 0)), "\\mbox{\\scriptsize $\\frac{a}{b}$}");
  // 12 is reduced by the factor 0.7 to 8.4. The product is a floating-point number, so the
  // comparison allows for rounding.
  EXPECT_DOUBLE_EQ(f->Attribute().size, 8.4);
  tree own;
  CMlFraction* g = fraction(own, 7, "a", "b");
  g->Attribute().mode = 1;
  g->Attribute().size = 20;  // differs from the surroundings: left alone
  // Called only for its effect on the node; the text is of no interest here.
  latex_of(own.root, latex_settings(0, 0));
  EXPECT_EQ(g->Attribute().size, 20);
  // Writing a fresh tree again gives the same text.
  tree again;
  // The first tree cannot be reused, as its fraction already carries the reduced size.
  fraction(again, 7, "a", "b");
  EXPECT_EQ(latex_of(again.root, latex_settings(0, 0)), "\\mbox{\\scriptsize $\\frac{a}{b}$}");
}

// Kind 6 puts parentheses around its parts, while kind 8 leaves them out and differs only in the
// sign, "//" in AsciiMath and "/" in query text. Speech reads "bc" letter by letter. For kind 14
// it names the denominator first, as the number being divided, and then the numerator as the
// result.
TEST_F(ConvertTest, FractionTextFormats) {
  const struct {
    int32_t kind;
    const char* asciimath;
    const char* query;
    const char* speech;
    const char* speech_short;
  } cases[] = {
      {6, "( a )/( bc )", "( a )/( bc )", "fraction a over b c end fraction", "fraction a over b c,"},
      {8, " a // bc ", " a / bc ", "a slash b c", "a slash b c"},
      {13, "", "", "vertical division a end vertical division", "vertical division a,"},
      {14, "", "", "vertical division b c with result a end vertical division",
       "vertical division b c with result a,"},
      {52, "", "", "", ""},
  };
  for (const auto& c : cases) {
    tree t;
    CMlFraction* f = fraction(t, c.kind, "a", "bc");
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.kind;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.kind;
    EXPECT_EQ(f->GenerateMathSpeech(speech_settings(true)), c.speech) << c.kind;
    EXPECT_EQ(f->GenerateMathSpeech(speech_settings(false)), c.speech_short) << c.kind;
  }
  // More than one row has no text form, so a search for the message is enough.
  EXPECT_NE(warnings().find("The Equation was not converted : fraction"), std::string::npos);
  // A one-character box is not parenthesised (letter runs are padded with blanks, digits are not).
  tree digits;
  fraction(digits, 6, "1", "23");
  EXPECT_EQ(digits.root.GenerateAsciiMath(ascii_settings()), "1/(23)");
  tree diagonal;
  fraction(diagonal, 9, "1", "23");
  // The diagonal kind adds no parentheses, even around the two-character 23 that kind 6 encloses
  // just above.
  EXPECT_EQ(diagonal.root.GenerateAsciiMath(ascii_settings()), "1//23");
}

// The query writer looks at the content of a kind 6 fraction before it uses the general form. "d"
// over "dx" comes out as d/dx, without the parentheses that "a" over "bc" gets in the table above.
TEST_F(ConvertTest, DerivativeFractionsBecomeQueryOperators) {
  tree d;
  fraction(d, 6, "d", "dx");
  EXPECT_EQ(d.root.GenerateQuery(ascii_settings()), "d/dx");
  tree partial;
  CMlFraction* f = partial.add(new CMlFraction(6, -1));
  symbol(f->GetNumerator(), 373);
  symbol(f->GetDenominator(), 373);
  chars(f->GetDenominator(), "x");
  // The f is added to the outer box, beside the fraction and not inside it, yet it has to end up
  // within the brackets of D. The operator thus takes in what follows it, and the fraction cannot
  // be written without regard to its neighbours.
  chars(partial.box, "f");
  EXPECT_EQ(partial.root.GenerateQuery(ascii_settings()), "D[ f ]");
}

}  // namespace
