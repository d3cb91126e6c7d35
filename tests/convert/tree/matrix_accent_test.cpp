// Matrices, accents, long arrows and the two-box node in every format.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// Fills the cells row by row, so {"a", "b", "c", "d"} in a 2 by 2 matrix puts b in row 0, column 1
// and c in row 1, column 0. The vector must hold at least rows * columns texts, since cells[i++]
// reads without a bounds check. The matrix is returned so that a test can format its cells
// afterwards.
CMlMatrix* matrix(tree& t, int32_t rows, int32_t columns, std::vector<std::string> cells) {
  CMlMatrix* m = t.add(new CMlMatrix(rows, columns, 0, 1));
  size_t i = 0;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) chars(m->GetCell(r, c), cells[i++]);
  }
  return m;
}

TEST_F(ConvertTest, MatrixInEveryFormat) {
  tree t;
  matrix(t, 2, 2, {"a", "b", "c", "d"});
  EXPECT_EQ(mathml_body(t.root, mathml_settings()),
            "<mtable columnlines=\"none\" rowlines=\"none\"><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
            "<mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable>");
  // The native form goes by columns where the other formats go by rows: the first \R group holds a
  // and c, the second b and d. A change to the cell order of one writer can't simply be copied to
  // the other.
  EXPECT_EQ(t.box->GenerateVqf(windows_842()),
            "\\B{\\T(47,2,2,0,1){\\R(1,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(1,0){\\B{\\C(b)}\\B{\\C(d)}}}}");
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\begin{array}{cc}{a}&{b}\\\\{c}&{d}\\end{array}");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "{:( a , b ),( c , d ):}");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), "{{ a , b },{ c , d }}");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()),
            "table 2 by 2 row 1 column 1 a column 2 b row 2 column 1 c column 2 d end table");
}

TEST_F(ConvertTest, MatrixAlignmentsAndLines) {
  tree t;
  // SetCellFormat takes row, column, horizontal alignment, vertical alignment, line below and line
  // to the right. Only row 0 is formatted, so row 1 shows what untouched cells write: no alignment
  // attributes in MathML. Cell (0,2) is centred and writes none either.
  CMlMatrix* m = matrix(t, 2, 3, {"a", "b", "c", "d", "e", "f"});
  m->SetCellFormat(0, 0, 0, 1, 0, 1);  // left, top, line right of column 0
  m->SetCellFormat(0, 1, 2, 2, 1, 1);  // right, bottom, lines below and right (off the diagonal)
  m->SetCellFormat(0, 2, 1, 0, 1, 0);
  EXPECT_EQ(mathml_body(t.root, mathml_settings()),
            "<mtable columnlines=\"solid solid\" rowlines=\"solid\"><mtr><mtd columnalign=\"left\" rowalign=\"top\">"
            "<mi>a</mi></mtd><mtd columnalign=\"right\" rowalign=\"bottom\"><mi>b</mi></mtd><mtd><mi>c</mi></mtd></mtr>"
            "<mtr><mtd><mi>d</mi></mtd><mtd><mi>e</mi></mtd><mtd><mi>f</mi></mtd></mtr></mtable>");
  // Every line is written: the row line over columns 1-2, the column line of
  // column 1 in row 0 (not only a cell on the diagonal).
  EXPECT_EQ(m->GenerateVqf(windows_842()),
            "\\T(47,2,3,0,1){\\HL(23,0,1,2)\\VL(22,0,0,0)\\VL(22,1,0,0)\\R(0,1){\\B{\\C(a)}\\B{\\C(d)}}"
            "\\R(2,2){\\B{\\C(b)}\\B{\\C(e)}}\\R(1,0){\\B{\\C(c)}\\B{\\C(f)}}}");
  // A column group lists the cell alignment first; Mac 5.10 and later the row alignment.
  EXPECT_EQ(m->GenerateVqf(mac(510)).substr(0, 74),
            "\\T[,,,,,,,,,1](47,2,3,0,1){\\HL(23,0,1,2)\\VL(22,0,0,0)\\VL(22,1,0,0)\\R(1,0){");
  // Column 0 has horizontal alignment 0 and vertical alignment 1. Version 509 still writes the
  // pair as \R(0,1), as Windows does, while 510 above swaps it to \R(1,0). The two checks hold the
  // version boundary from both sides.
  EXPECT_NE(m->GenerateVqf(mac(509)).find("\\VL(22,1,0,0)\\R(0,1){"), std::string::npos);
  // The column letters l, r and c follow the cells of row 0, though the cells of row 1 are
  // unformatted. The row line lies below columns 1 and 2 only, so no \hline is written: that would
  // run across the whole table.
  EXPECT_EQ(latex_of(t.root, latex_settings()),
            "\\begin{array}[t]{l|r|c}{a}&{b}&{c}\\\\{d}&{e}&{f}\\end{array}");
  // The editor's content is the Windows native text inside the \B{} of the enclosing box, with the
  // same lines and alignment pairs.
  EXPECT_EQ(editor_content(t.root),
            "\\B{\\T(47,2,3,0,1){\\HL(23,0,1,2)\\VL(22,0,0,0)\\VL(22,1,0,0)\\R(0,1){\\B{\\C(a)}\\B{\\C(d)}}"
            "\\R(2,2){\\B{\\C(b)}\\B{\\C(e)}}\\R(1,0){\\B{\\C(c)}\\B{\\C(f)}}}}");
}

TEST_F(ConvertTest, MatrixHlineFollowsTheFirstColumn) {
  tree t;
  CMlMatrix* m = matrix(t, 2, 1, {"a", "b"});
  // The line is set below cell (0,0), in the first column, and this is what brings out \hline
  // between the two rows. In the test above, a row line that starts at column 1 brings none.
  m->SetCellFormat(0, 0, 1, 0, 1, 0);
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\begin{array}{c}{a}\\\\\\hline{b}\\end{array}");
  EXPECT_EQ(mathml_body(t.root, mathml_settings()).find("<mtable columnlines=\"none\" rowlines=\"solid\"><mtr>"), 0u);
}

TEST_F(ConvertTest, MatrixOfAlignedPairsWritesAlignedColumns) {
  // A column per pair, each cell cut at its mark into the two columns of its
  // pair; a cell without its mark still fills both.
  tree t;
  CMlMatrix* m = t.add(new CMlMatrix(2, 2, 0, k_align_at_relations));
  // Each cell is a pair of texts, before and after the alignment mark. An empty first text marks a
  // cell to leave without children, here the last one, so that the writers also meet an empty cell
  // in an aligned matrix.
  const char* cells[2][2][2] = {{{"a", "=1"}, {"b", "=2"}}, {{"c", "=3"}, {"", ""}}};
  for (int32_t r = 0; r < 2; ++r) {
    for (int32_t c = 0; c < 2; ++c) {
      if (*cells[r][c][0] != 0) {
        chars(m->GetCell(r, c), cells[r][c][0]);
        m->GetCell(r, c)->AddChild(new CMlAlign());
        chars(m->GetCell(r, c), cells[r][c][1]);
      }
      // Every cell gets the alignment, the empty one too. The aligned layout depends on all of
      // them: changing just cell (0,1) further down turns the whole matrix back into a plain
      // array.
      m->SetCellFormat(r, c, k_align_at_relations, 0, 0, 0);
    }
  }
  // Mode 1 with package bit 0x1 may use the aligned environment. The default settings below get
  // the same cells as an array whose columns alternate r and l, one such pair for each matrix
  // column, so 2 columns become rlrl.
  EXPECT_EQ(latex_of(t.root, latex_settings(1, 0x1)),
            "\\begin{aligned}\n{a} & {=1} & {b} & {=2}\\\\\n{c} & {=3} & \n\\end{aligned}");
  EXPECT_EQ(latex_of(t.root, latex_settings()),
            "\\begin{array}{rlrl}\n{a} & {=1} & {b} & {=2}\\\\\n{c} & {=3} & \n\\end{array}");
  // Any other matrix keeps its columns and drops the marks.
  m->SetCellFormat(0, 1, 1, 0, 0, 0);
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\begin{array}{cc}{a=1}&{b=2}\\\\{c=3}&{}\\end{array}");
}

TEST_F(ConvertTest, MatrixWithoutRowsOrColumnsWritesNothing) {
  // Zero rows, zero columns and a negative count all have to give a matrix without cells. GetCell
  // then returns null, so callers must check it before they add children.
  for (auto [rows, columns] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{-3, 4}}) {
    tree t;
    CMlMatrix* m = t.add(new CMlMatrix(rows, columns, 0, 1));
    EXPECT_EQ(m->GetCell(0, 0), nullptr);
    EXPECT_EQ(m->GenerateVqf(windows_842()), "");
    EXPECT_EQ(m->GenerateLatex(latex_settings()), "");
    EXPECT_EQ(m->GenerateAsciiMath(ascii_settings()), "");
    EXPECT_EQ(m->GenerateMathSpeech(speech_settings()), "");
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), "");
    m->SetCellFormat(0, 0, 2, 2, 1, 1);  // ignored
  }
}

// A template_number of -1 writes the accent directly, as \A(2,12){...}. Any number passed here,
// such as 49, puts the base and the accent side by side inside that template.
CMlAccent* accent(tree& t, int32_t kind, int32_t code, int32_t template_number = -1, const char* base = "x") {
  CMlAccent* a = t.add(new CMlAccent(kind, code, template_number));
  chars(a->GetBase(), base);
  return a;
}

TEST_F(ConvertTest, AccentFormsByCode) {
  // The kind places the mark: 2 is over the base, 1 after it and 0 before it. The same code can
  // therefore appear twice with different LaTeX, as 5 does: {x}' after the base and a prescript
  // before it.
  const struct {
    int32_t kind, code;
    const char* latex;
    const char* asciimath;
    const char* query;
    const char* speech;
  } cases[] = {
      {2, 12, "\\hat{x}", "hat( x )", "OverScript[x,\\[Wedge]]", "x over hat"},
      {2, 3, "\\vec{x}", "vec( x )", "OverScript[x,\\[RightArrow]]", "x vector"},
      // An accent a format has no form for loses the mark only: the base stays.
      {2, 4, "\\tilde{x}", " x ", "OverScript[x,\\[Thide]]", "x over tilde"},
      {2, 2, "\\bar{x}", "bar( x )", " x ", "x over bar"},
      {2, 13, "\\breve{x}", " x ", " x ", "x"},
      {2, 19, "{x}", " x ", "OverScript[x,\"]", "x"},
      {2, 20, "{x}", " x ", "OverScript[x,degree]", "x over degree"},
      // The raised prime of math mode ("\prime" after the base stands on the baseline).
      {1, 5, "{x}'", " x '", " x '", "x prime"},
      {1, 6, "{x}''", " x ''", " x ''", "x double prime"},
      {1, 7, "{x}'''", " x '''", " x '''", "x triple prime"},
      {1, 21, "\\mathop {x}\\nolimits^{\\circ}", " x ", " x Degree", "x degree"},
      {1, 9, "{x}", " x ", " x ", "x"},
      // Before the base: a prescript in LaTeX, the base kept.
      {0, 5, "{}^{\\prime}{x}", " x '", " x '", "x prime"},
      {0, 21, "{}^{\\circ}{x}", " x ", " x Degree", "x degree"},
      {0, 16, "{x}", " x ", " x ", "x"},
  };
  for (const auto& c : cases) {
    // A new tree for each case keeps the accents apart, because every writer starts from the root
    // and would also write the nodes of earlier cases.
    tree t;
    accent(t, c.kind, c.code);
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.kind << "/" << c.code;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.kind << "/" << c.code;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.kind << "/" << c.code;
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech) << c.kind << "/" << c.code;
  }
  const char* expected_warnings[] = {
      "The Equation was not converted : special upper accent", "The Equation was not converted : brave",
      "The Equation was not converted : upper hacute accent", "The Equation was not converted : degree",
      "The Equation was not converted : script", "The Equation was not converted : left bprime accent"};
  // The log has gathered the warnings of all cases and all four writers by now, so each text is
  // searched for rather than the whole log compared. The order of the cases can change without
  // breaking this.
  for (const char* w : expected_warnings) EXPECT_NE(warnings().find(w), std::string::npos) << w;
  tree reversed;
  accent(reversed, 0, 16);
  // With package bit 0x1 the reversed prime is written as a prescript. The table above has the
  // same accent without the package, where only the base is left and a warning is logged.
  EXPECT_EQ(latex_of(reversed.root, latex_settings(0, 0x1)), "{}^{\\backprime}{x}");
}

TEST_F(ConvertTest, AccentMathMLAndNative) {
  tree t;
  accent(t, 2, 12);
  accent(t, 1, 6);
  accent(t, 0, 5);
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)),
            "<mover><mi>x</mi><mo accent=\"true\">&#x5e;</mo></mover><msup><mi>x</mi><mo accent=\"true\">&Prime;</mo>"
            "</msup><mmultiscripts><mi>x</mi><mprescripts/><none/><mo accent=\"true\">&prime;</mo></mmultiscripts>");
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\A(2,12){\\C(x)}\\A(1,6){\\C(x)}\\A(0,5){\\C(x)}}");
  EXPECT_EQ(editor_content(t.root), "\\B{\\A(2,12){\\C(x)}\\A(1,6){\\C(x)}\\A(0,5){\\C(x)}}");
  tree templated;
  accent(templated, 2, 12, 49);
  EXPECT_EQ(templated.box->GenerateVqf(windows_842()), "\\B{\\T(49){\\B{\\C(x)}\\A(2,12)}}");
  tree unknown;
  accent(unknown, 2, 15);
  MathMLExportSettings commented = mathml_settings(1);
  // With this setting the warning is also written into the markup, as a comment before the
  // element. The log still gets it once, and the exact comparison below shows that the three known
  // accents and the templated one logged nothing.
  commented.MathExpWarningComment = 1;
  EXPECT_EQ(mathml_body(unknown.root, commented),
            "<!--The Accent is not supported. Converted to '?' : 15--><mover><mi>x</mi><mo "
            "accent=\"true\">&#x003F;</mo></mover>");
  EXPECT_EQ(warnings(), "The Accent is not supported. Converted to '?' : 15\n");
}

// Both boxes are filled whatever the kind, so that a test can see which ones a writer uses: 42
// writes the text above only, 41 the text below only, and 40 both. For 42 the "u" must not turn up
// in the output.
CMlLongArrow* long_arrow(tree& t, int32_t kind, int32_t glyph) {
  CMlLongArrow* a = t.add(new CMlLongArrow(kind, glyph));
  chars(a->GetUnder(), "u");
  chars(a->GetOver(), "f");
  return a;
}

TEST_F(ConvertTest, LongArrowMathMLAndNative) {
  tree t;
  long_arrow(t, 42, 30);
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)),
            "<mover><mo>&rarr;</mo><mstyle mathsize=\"50%\"><mi>f</mi></mstyle></mover>");
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\T(42){\\B{\\C(f)}\\V(30)}}");
  tree stacked;
  // Glyph 45 is a pair of arrows, right over left. MathML builds it from a munder of two
  // operators, which then serves as the base of the munderover that carries the two texts.
  long_arrow(stacked, 40, 45);
  EXPECT_EQ(mathml_body(stacked.root, mathml_settings(1)),
            "<munderover><munder><mstyle scriptlevel=\"+1\"><mo>&rarr;</mo></mstyle><mstyle scriptlevel=\"-1\">"
            "<mo>&larr;</mo></mstyle></munder><mstyle mathsize=\"50%\"><mi>u</mi></mstyle><mstyle mathsize=\"50%\">"
            "<mi>f</mi></mstyle></munderover>");
  EXPECT_EQ(editor_content(stacked.root), "\\B{\\T(40){\\B{\\C(u)}\\B{\\C(f)}\\V(45)}}");
  tree unknown;
  long_arrow(unknown, 42, 38);
  // An unknown glyph drops the whole arrow in MathML, its text included, and leaves only the
  // warning with the glyph's number.
  EXPECT_EQ(mathml_body(unknown.root, mathml_settings(1)), "");
  EXPECT_EQ(warnings(), "The Variable is not supported. Ignored. : 38\n");
}

TEST_F(ConvertTest, LongArrowLatexByModeAndPackages) {
  const struct {
    int32_t kind, glyph;
    int mode;
    uint32_t packages;
    const char* latex;
    const char* warning;
  } cases[] = {
      {42, 30, 1, 0x1, "{\\overset{f}\\longrightarrow}", nullptr},
      {42, 30, 0, 0, "{\\stackrel{\\mbox{\\tiny $f$}}\\longrightarrow}", nullptr},
      {41, 29, 2, 0, "{\\underset{u}\\longleftarrow}", nullptr},
      {41, 29, 0, 0, "", "long arrow  Please use AMS-Latex."},
      {40, 46, 1, 0x1,
       "{\\underset{u}{\\overset{f}{\\leavevmode\\vtop{\\baselineskip0ex \\lineskip.01ex \\ialign{#\\crcr"
       "{$\\longrightarrow$}\\crcr{\\,\\,$\\leftarrow$}\\crcr}}}}}",
       nullptr},
      {42, 48, 1, 0x1, "", "long arrow"},
      {42, 47, 2, 0, "", "long arrow"},
  };
  for (const auto& c : cases) {
    // The log is compared whole for each case, so the warnings of the case before must go first. A
    // null warning in the table means that the log has to stay empty.
    clear_conversion_reports();
    tree t;
    long_arrow(t, c.kind, c.glyph);
    std::string latex = c.mode == 2 ? t.root.GenerateLatex(latex_settings(2)) : latex_of(t.root, latex_settings(c.mode, c.packages));
    EXPECT_EQ(latex, c.latex) << c.kind << "/" << c.glyph;
    EXPECT_EQ(warnings(), c.warning ? std::string("The Equation was not converted : ") + c.warning + "\n" : "")
        << c.kind << "/" << c.glyph;
  }
}

TEST_F(ConvertTest, LongArrowAndMidTextFormats) {
  tree t;
  long_arrow(t, 42, 31);
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "stackrel( f )(harr)");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), "");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "");
  // Two lines, one each from the query and the speech writer, which have no form for the arrow.
  // AsciiMath wrote it and adds none.
  EXPECT_EQ(warnings(), "The Equation was not converted : long arrow\nThe Equation was not converted : long arrow\n");

  // The glyph chooses the bar: 22 single, 24 double, 57 triple. MathML keeps open and close empty
  // and passes the bar as the separator, and LaTeX makes the triple bar from three single ones
  // drawn together.
  const struct {
    int32_t glyph;
    const char* mathml;
    const char* latex;
    const char* asciimath;
  } cases[] = {
      {22, "<mfenced close=\"\" open=\"\" separators=\"&#x7c;\"><mi>a</mi><mi>b</mi></mfenced>", "{a}\\vert{b}",
       " a | b "},
      // AsciiMath has no double or triple bar: both boxes stay, with a warning.
      {24, "<mfenced close=\"\" open=\"\" separators=\"&#x2016;\"><mi>a</mi><mi>b</mi></mfenced>", "{a}\\Vert{b}",
       " a   b "},
      {57, "<mfenced close=\"\" open=\"\" separators=\"&#x2980;\"><mi>a</mi><mi>b</mi></mfenced>",
       "{a}\\vert\\!\\vert\\!\\vert{b}", " a   b "},
  };
  for (const auto& c : cases) {
    tree m;
    CMlMid* mid = m.add(new CMlMid(c.glyph));
    chars(mid->GetFirst(), "a");
    chars(mid->GetSecond(), "b");
    EXPECT_EQ(mathml_body(m.root, mathml_settings(1)), c.mathml) << c.glyph;
    EXPECT_EQ(latex_of(m.root, latex_settings()), c.latex) << c.glyph;
    EXPECT_EQ(m.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.glyph;
    EXPECT_EQ(m.root.GenerateQuery(ascii_settings()), "");
    EXPECT_EQ(editor_content(m.root),
              "\\B{\\T(5,0){\\B{\\C(a)}\\B{\\C(b)}\\V(" + std::to_string(c.glyph) + ")}}");
  }
}

}  // namespace
