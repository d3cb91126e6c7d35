// Layout the markup asks for and producers write: a large operator grouped
// alone in a row, display and text style, brackets kept at their size, signs
// of what follows them, text that begins with a blank or a digit, thick
// fraction bars, tables side by side or with equal columns, and the losses
// named only where they show.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/report/conversion_losses.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/readers/realworld_corpus.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// The content and the losses message of a MathML document.
struct read_result {
  std::string content;
  std::string losses;
};

read_result read_document(const std::string& document) {
  clear_conversion_reports();
  read_result result;
  result.content = mathml_document(document);
  result.losses = describe_conversion_losses(conversion_losses(), "MathML");
  return result;
}

read_result read_markup(const std::string& markup) { return read_document(math(markup)); }

TEST_F(ReaderTest, ALargeOperatorGroupedAloneTakesWhatFollowsTheGroup) {
  expect_mathml({
      {"<mrow><mo>&#x2211;</mo></mrow><mi>x</mi>", "\\B{\\T(35){\\B{\\C(x)}\\L(450,1)}}"},
      {"<mrow><munderover><mo>&#x2211;</mo><mi>i</mi><mi>n</mi></munderover></mrow><mi>x</mi><mi>y</mi>",
       "\\B{\\T(39){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}\\C(y)}"},
      {"<mrow><mrow><msub><mo>&#x222B;</mo><mi>D</mi></msub></mrow></mrow><mi>f</mi>",
       "\\B{\\T(31){\\B{\\C(f)}\\B{\\C(D)}\\I(0,1)}}"},
      // A group of more than the operator is an operand of its own.
      {"<mrow><mo>&#x2211;</mo><mi>a</mi></mrow><mi>x</mi>", "\\B{\\T(35){\\B{\\C(a)}\\L(450,1)}\\C(x)}"},
      // Alone at the end of the row, the operand stays empty.
      {"<mi>x</mi><mrow><mo>&#x2211;</mo></mrow>", "\\B{\\C(x)\\T(35){\\B{}\\L(450,1)}}"},
      // A sum of a sum: the element after both is the inner one's operand.
      {"<mrow><mo>&#x2211;</mo></mrow><mrow><mo>&#x2211;</mo></mrow><mi>a</mi><mi>b</mi>",
       "\\B{\\T(35){\\B{\\T(35){\\B{\\C(a)}\\L(450,1)}}\\L(450,1)}\\C(b)}"},
      {"<mo>(</mo><mo>&#x222B;</mo><mo>&#x2211;</mo><mi>a</mi><mo>)</mo>",
       "\\B{\\T(0,3){\\B{\\T(30){\\B{\\T(35){\\B{\\C(a)}\\L(450,1)}}\\I(0,1)}}\\V(3)\\V(4)}}"},
  });
  // Temml's sum: its operand is the i after the group.
  const std::string temml = mathml_document(realworld::producer_mathml("temml", "bigop-sum"));
  EXPECT_NE(temml.find("\\T(39){\\B{\\C(i)}\\B{\\C(i)\\S(187)\\C(1)}\\B{\\C(n)}"), std::string::npos) << temml;
}

TEST_F(ReaderTest, LimitsMoveToTheSideInTextStyle) {
  const std::string sum = "<munderover><mo>&#x2211;</mo><mi>i</mi><mi>n</mi></munderover><mi>x</mi>";
  const std::string at_side = "\\B{\\T(37){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}}";
  const std::string under_over = "\\B{\\T(39){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}}";
  expect_mathml({
      // A declared text style moves a sum's limits; not an integral's, nor those
      // the markup keeps in place.
      {"<mstyle displaystyle=\"false\">" + sum + "</mstyle>", at_side},
      {"<mstyle displaystyle=\"false\"><munderover><mo movablelimits=\"false\">&#x2211;</mo><mi>i</mi><mi>n</mi>"
       "</munderover></mstyle>",
       "\\B{\\T(39){\\B{}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}}"},
      {"<mstyle displaystyle=\"false\"><munderover><mo>&#x222B;</mo><mn>0</mn><mn>1</mn></munderover></mstyle>",
       "\\B{\\T(34){\\B{}\\B{\\C(0)}\\B{\\C(1)}\\I(0,1)}}"},
      // Inside, a displayed style holds again.
      {"<mstyle displaystyle=\"false\"><mrow displaystyle=\"true\">" + sum + "</mrow></mstyle>", under_over},
      // An equation that says nothing of its style keeps every limit where it
      // is written (the editor's own MathML, Word's), but those the markup says move.
      {sum, under_over},
      {"<munder><mo movablelimits=\"true\">lim</mo><mi>x</mi></munder>",
       "\\B{\\C[,,,1,0,,,0,,](lim)\\T(16){\\B{\\C(x)}}}"},
  });
  // MathJax writes an inline sum as a displayed one: its limits move in text style.
  const std::string mathjax = "<munderover><mo data-mjx-texclass=\"OP\">&#x2211;</mo><mi>i</mi><mi>n</mi>"
                              "</munderover><mi>x</mi>";
  EXPECT_EQ(mathml(mathjax), at_side);
  // pandoc's "\limits" in an inline equation stays below and above.
  EXPECT_EQ(mathml_document("<math display=\"inline\">" + sum + "</math>"), under_over);
  EXPECT_EQ(mathml_document("<math display=\"block\">" + mathjax + "</math>"), under_over);
  // Scripts, fraction parts and table cells are in text style.
  EXPECT_EQ(mathml_document("<math display=\"block\"><mfrac><mrow>" + mathjax + "</mrow><mn>2</mn></mfrac></math>"),
            "\\B{\\T(6){\\B{\\C(2)}\\B{\\T(37){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}}\\V(23)}}");
  EXPECT_EQ(mathml_document("<math display=\"block\"><mi>a</mi><mtable displaystyle=\"true\"><mtr><mtd>" + mathjax +
                            "</mtd><mtd>" + mathjax + "</mtd></mtr></mtable></math>")
                .find("T(37)"),
            std::string::npos);
}

TEST_F(ReaderTest, ADisplayedIntegralTakesTheTallSign) {
  // In display style, outside scripts and limits, a single integral is the
  // sign that stands as tall as TeX's displayed one, as the LaTeX import
  // makes it; elsewhere the integral symbol of the text.
  struct integral_case {
    std::string document;
    std::string content;
  };
  const std::string integral = "<mo>&#x222B;</mo><mi>f</mi>";
  const integral_case cases[] = {
      {"<math display=\"block\">" + integral + "</math>", "\\B{\\T(30){\\B{\\C(f)}\\V(1,1)}}"},
      {"<math displaystyle=\"true\">" + integral + "</math>", "\\B{\\T(30){\\B{\\C(f)}\\V(1,1)}}"},
      {"<math><mstyle displaystyle=\"true\"><msubsup><mo>&#x222B;</mo><mn>0</mn><mn>1</mn></msubsup><mi>f</mi>"
       "</mstyle></math>",
       "\\B{\\T(32){\\B{\\C(f)}\\B{\\C(0)}\\B{\\C(1)}\\V(1,1)}}"},
      {"<math display=\"block\"><mo>&#x222E;</mo><mi>f</mi></math>", "\\B{\\T(30){\\B{\\C(f)}\\V(2,1)}}"},
      // Two signs keep the font's own glyph of them.
      {"<math display=\"block\"><mo>&#x222C;</mo><mi>f</mi></math>", "\\B{\\T(30){\\B{\\C(f)}\\I(0,2)}}"},
      {"<math display=\"inline\">" + integral + "</math>", "\\B{\\T(30){\\B{\\C(f)}\\I(0,1)}}"},
      {"<math display=\"block\"><mfrac><mrow>" + integral + "</mrow><mn>2</mn></mfrac></math>",
       "\\B{\\T(6){\\B{\\C(2)}\\B{\\T(30){\\B{\\C(f)}\\I(0,1)}}\\V(23)}}"},
      {"<math display=\"block\"><msub><mi>x</mi><mrow>" + integral + "</mrow></msub></math>",
       "\\B{\\C(x)\\T(16){\\B{\\T(30){\\B{\\C(f)}\\I(0,1)}}}}"},
      // Also where a script asks for display style.
      {"<math display=\"block\"><msub><mi>x</mi><mstyle displaystyle=\"true\">" + integral + "</mstyle></msub></math>",
       "\\B{\\C(x)\\T(16){\\B{\\T(30){\\B{\\C(f)}\\I(0,1)}}}}"},
  };
  for (const integral_case& c : cases) EXPECT_EQ(mathml_document(c.document), c.content) << c.document;
}

TEST_F(ReaderTest, BracketsKeptAtTheirSizeStayCharacters) {
  expect_mathml({
      // TeX's "(" without "\left": a fence would grow round the fraction.
      {"<mo stretchy=\"false\">(</mo><mfrac><mi>a</mi><mi>b</mi></mfrac><mo stretchy=\"false\">)</mo>",
       "\\B{\\C(\\()\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}\\C(\\))}"},
      {"<mo>(</mo><mfrac><mi>a</mi><mi>b</mi></mfrac><mo>)</mo>",
       "\\B{\\T(0,3){\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}\\V(3)\\V(4)}}"},
      // A bar that opens or closes is the ordinary bar, spaced as an opening and a closing.
      {"<mo fence=\"true\" form=\"prefix\" stretchy=\"false\">|</mo><mi>x</mi>"
       "<mo fence=\"true\" form=\"postfix\" stretchy=\"false\">|</mo>",
       "\\B{\\S[,,,,5,,,,,](521)\\C(x)\\S[,,,,6,,,,,](521)}"},
      {"<mo data-mjx-texclass=\"OPEN\" stretchy=\"false\">&#x2016;</mo><mi>x</mi>"
       "<mo data-mjx-texclass=\"CLOSE\" stretchy=\"false\">&#x2016;</mo>",
       "\\B{\\S[,,,,5,,,,,](50)\\C(x)\\S[,,,,6,,,,,](50)}"},
  });
}

TEST_F(ReaderTest, ASignAfterARelationOrAnOpeningIsTheSignOfItsOperand) {
  expect_mathml({
      {"<mi>a</mi><mo>=</mo><mo>&#x2212;</mo><mn>1.1</mn>", "\\B{\\C(a)\\S(187)\\S[,,,,0,,,,,](291)\\C(1.1)}"},
      {"<mi>a</mi><mo>&#x2212;</mo><mi>b</mi>", "\\B{\\C(a)\\S(291)\\C(b)}"},
      {"<mi>a</mi><mo>,</mo><mo>+</mo><mi>b</mi><mo>+</mo><mo>&#x2212;</mo><mi>c</mi>",
       "\\B{\\C(a)\\C(\\,)\\S[,,,,0,,,,,](378)\\C(b)\\S(378)\\S[,,,,0,,,,,](291)\\C(c)}"},
      {"<mo stretchy=\"false\">(</mo><mo>&#x2212;</mo><mi>x</mi><mo stretchy=\"false\">)</mo>",
       "\\B{\\C(\\()\\S[,,,,0,,,,,](291)\\C(x)\\C(\\))}"},
      {"<mo data-mjx-texclass=\"OPEN\" stretchy=\"false\">&#x2016;</mo><mo>&#x2212;</mo><mi>x</mi>",
       "\\B{\\S[,,,,5,,,,,](50)\\S[,,,,0,,,,,](291)\\C(x)}"},
      // The markup's word: a sign with no room either side; Temml's prefix
      // form says less (it writes one after the ordinary nabla).
      {"<mi>&#x2207;</mi><mo form=\"prefix\">&#x22C5;</mo><mi>E</mi>", "\\B{\\S(301)\\S(129)\\C(E)}"},
      {"<mi>a</mi><mo lspace=\"0em\" rspace=\"0\">&#x2212;</mo><mi>b</mi>", "\\B{\\C(a)\\S[,,,,0,,,,,](291)\\C(b)}"},
      {"<mi>a</mi><mo lspace=\"0em\">&#x2212;</mo><mi>b</mi>", "\\B{\\C(a)\\S(291)\\C(b)}"},
  });
}

TEST_F(ReaderTest, TextKeepsItsStyleWhateverItBeginsWith) {
  expect_mathml({
      {"<mtext> under </mtext>", "\\B{\\C[,,,,,,,0,,]( under )}"},
      {"<mtext>2A0</mtext>", "\\B{\\C[,,,,,,,0,,](2A0)}"},
      {"<mtext>under</mtext>", "\\B{\\C[,,,,,,,0,,](under)}"},
      // Digits alone are numbers however they are styled.
      {"<mtext>12</mtext>", "\\B{\\C(12)}"},
  });
}

TEST_F(ReaderTest, AThickBarIsTheBoldOne) {
  const std::string bold_bar = "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V[,,,,,,,2,0,](23)}}";
  const std::string bar = "\\B{\\T(6){\\B{\\C(b)}\\B{\\C(a)}\\V(23)}}";
  for (const char* thick : {"thick", "2", "150%", "2px", "0.06em"}) {
    EXPECT_EQ(mathml(std::string("<mfrac linethickness=\"") + thick + "\"><mi>a</mi><mi>b</mi></mfrac>"), bold_bar)
        << thick;
  }
  for (const char* usual : {"medium", "thin", "1", "1.4", "140%", "0.5pt", "0.05em", "1x"}) {
    EXPECT_EQ(mathml(std::string("<mfrac linethickness=\"") + usual + "\"><mi>a</mi><mi>b</mi></mfrac>"), bar)
        << usual;
  }
}

TEST_F(ReaderTest, TablesStandApartAndKeepEqualColumns) {
  const std::string one_cell = "<mtable><mtr><mtd><mi>a</mi></mtd></mtr><mtr><mtd><mi>b</mi></mtd></mtr></mtable>";
  const std::string matrix = "\\T(47,2,1,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(b)}}}";
  expect_mathml({
      {one_cell + one_cell + "<mi>x</mi>", "\\B{" + matrix + "\\SP(6)" + matrix + "\\C(x)}"},
      {"<mtable equalcolumns=\"true\"><mtr><mtd><mi>a</mi></mtd><mtd><mn>123</mn></mtd></mtr></mtable><mi>x</mi>",
       "\\B{\\T(47,1,2,0,1,2){\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(123)}}}\\C(x)}"},
  });
  // The matrix aligns all rows alike: a row asking for another alignment is named.
  const read_result rows = read_markup(
      "<mi>x</mi><mtable><mtr rowalign=\"top\"><mtd><mi>a</mi></mtd></mtr>"
      "<mtr rowalign=\"bottom\"><mtd><mi>b</mi></mtd></mtr></mtable>");
  EXPECT_EQ(rows.content, "\\B{\\C(x)\\T(47,2,1,1,1){\\R(1,1){\\B{\\C(a)}\\B{\\C(b)}}}}");
  EXPECT_EQ(rows.losses, "The MathML was imported with changes:\nLeft out: rowalign=\"bottom\" of <mtr>");
  EXPECT_EQ(read_markup("<mi>x</mi><mtable rowalign=\"top\"><mtr><mtd><mi>a</mi></mtd></mtr>"
                        "<mtr><mtd rowalign=\"top\"><mi>b</mi></mtd></mtr></mtable>")
                .losses,
            "");
}

TEST_F(ReaderTest, BackgroundsAreNamedOnEveryElement) {
  for (const char* markup : {"<mrow mathbackground=\"yellow\"><mi>x</mi></mrow>",
                             "<mpadded mathbackground=\"yellow\" width=\"+1em\"><mi>x</mi></mpadded>",
                             "<mtable><mtr mathbackground=\"yellow\"><mtd><mi>x</mi></mtd></mtr></mtable><mi>y</mi>",
                             "<msqrt mathbackground=\"yellow\"><mi>x</mi></msqrt>"}) {
    EXPECT_EQ(read_markup(markup).losses,
              "The MathML was imported with changes:\nLeft out: mathbackground=\"yellow\"")
        << markup;
  }
  EXPECT_EQ(read_document("<math mathbackground=\"yellow\"><mi>x</mi></math>").losses,
            "The MathML was imported with changes:\nLeft out: mathbackground=\"yellow\"");
  // Nothing is lost of a transparent one, nor of one on a space of no width (KaTeX's dots).
  EXPECT_EQ(read_markup("<mrow mathbackground=\"transparent\"><mi>x</mi></mrow>").losses, "");
  EXPECT_EQ(read_markup("<mi>x</mi><mspace mathbackground=\"black\" width=\"0em\" height=\"1.5em\"/>").losses, "");
  EXPECT_EQ(read_markup("<mi>x</mi><mspace mathbackground=\"black\" width=\"1em\"/>").losses,
            "The MathML was imported with changes:\nLeft out: mathbackground=\"black\"");
}

TEST_F(ReaderTest, HeightsAndDepthsAreNamedOnlyWhereTheyShow) {
  struct padded_case {
    std::string markup;
    std::string losses;  // empty: nothing named
  };
  const std::string named = "The MathML was imported with changes:\nLeft out: ";
  const padded_case cases[] = {
      // MathJax's strut, a smashed letter, a background's padding, KaTeX's smashed dots.
      {"<mpadded height=\"8.6pt\" depth=\"3pt\" width=\"0\"><mrow></mrow></mpadded><mi>x</mi>", ""},
      {"<mpadded height=\"0\" depth=\"0\"><mi>y</mi></mpadded>", ""},
      {"<mpadded height=\"+5px\" depth=\"+5px\"><msub><mi>x</mi><mn>2</mn></msub></mpadded>", ""},
      {"<mpadded height=\"0em\" voffset=\"0em\"><mo>&#x22EE;</mo></mpadded>", ""},
      {"<mpadded height=\"50%\" depth=\"-2pt\"><mi>y</mi></mpadded>", ""},
      // Beyond a line, or round content taller than one, they show.
      {"<mpadded height=\"1.5em\"><mi>y</mi></mpadded>", named + "height=\"1.5em\" of <mpadded>"},
      {"<mpadded depth=\"+1em\"><mi>y</mi></mpadded>", named + "depth=\"+1em\" of <mpadded>"},
      {"<mpadded height=\"150%\"><mi>y</mi></mpadded>", named + "height=\"150%\" of <mpadded>"},
      {"<mpadded height=\"0\"><mfrac><mi>a</mi><mi>b</mi></mfrac></mpadded>", named + "height=\"0\" of <mpadded>"},
      {"<mpadded height=\"1height\"><mi>y</mi></mpadded>", named + "height=\"1height\" of <mpadded>"},
  };
  for (const padded_case& c : cases) EXPECT_EQ(read_markup(c.markup).losses, c.losses) << c.markup;
}

TEST_F(ReaderTest, TheOlderWeightAndSlantApplyWithoutAVariant) {
  expect_mathml({
      // A letter alone stays italic when made bold; a name stays upright.
      {"<mi fontweight=\"bold\">x</mi>", "\\B{\\C[,,,,,,,6,0,](x)}"},
      {"<mstyle fontweight=\"bold\"><mi>y</mi><mi>sin</mi><mn>2</mn></mstyle>",
       "\\B{\\C[,,,,,,,6,0,](y)\\C[,,,,,,,2,0,](sin)\\C[,,,,,,,2,0,](2)}"},
      {"<mi fontstyle=\"normal\">x</mi><mstyle fontstyle=\"normal\"><mi>z</mi></mstyle>",
       "\\B{\\C[,,,,,,,0,,](x)\\C[,,,,,,,0,,](z)}"},
      {"<mstyle fontweight=\"bold\"><mi fontstyle=\"normal\">w</mi><mi mathvariant=\"bold\">v</mi></mstyle>",
       "\\B{\\C[,,,,,,,2,0,](w)\\C[,,,,,,,2,0,](v)}"},
  });
}

}  // namespace
