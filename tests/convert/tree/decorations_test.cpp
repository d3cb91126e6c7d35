// Under/over glyphs, labelled braces, wide accents, multi-line piles,
// strike-throughs, phantoms, slots and frames.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// The kind says on which side the glyph stands and the glyph number what it is. The writers look
// glyphs up separately, so one can have a form for a glyph that another lacks.
TEST_F(ConvertTest, UnderOverByKindAndGlyph) {
  const struct {
    int32_t kind, glyph;
    uint32_t packages;
    const char* latex;
    const char* asciimath;
    const char* query;
    const char* speech;
  } cases[] = {
      {43, 29, 0x1, "\\underleftarrow{x}", "", "UnderScript[x,\\[LeftArrow]]",
       "underscript x under left arrow end underscript"},
      {43, 29, 0, "", "", "UnderScript[x,\\[LeftArrow]]", "underscript x under left arrow end underscript"},
      {44, 30, 0, "\\overrightarrow{x}", "vec( x )", "OverScript[x,\\[RightArrow]]",
       "overscript x over right arrow end overscript"},
      {44, 53, 0x1, "", "", "OverScript[x,\\[RightVector]]", ""},
      {45, 16, 0, "\\underbrace{x}", "", "", "underscript x under under curly bracket end underscript"},
      {45, 23, 0, "\\underline{x}", "ul( x )", "", "underscript x under bar end underscript"},
      {46, 25, 0, "\\overline{\\overline{x}}", "", "", ""},
      {46, 41, 0, "\\widetilde{x}", "", "", "overscript x over tilda end overscript"},
      {46, 42, 0, "\\widehat{x}", "hat( x )", "", "overscript x over hat end overscript"},
      {46, 70, 0, "", "", "", ""},
      {44, 99, 0, "", "", "OverScript[x,]", ""},
  };
  // A new tree for each row keeps the outputs apart, while the warnings go on gathering over the
  // whole loop.
  for (const auto& c : cases) {
    tree t;
    chars(t.add(new CMlUnderOver(c.kind, c.glyph))->GetBox(), "x");
    EXPECT_EQ(latex_of(t.root, latex_settings(0, c.packages)), c.latex) << c.kind << "/" << c.glyph;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.kind << "/" << c.glyph;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.kind << "/" << c.glyph;
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech) << c.kind << "/" << c.glyph;
  }
  // Parts of the warnings that the rows above must have caused, searched for in the gathered text,
  // whose order and number do not matter here.
  const char* expected[] = {"under left arrow  Please use AMS-Latex.", "over right harpoon up  Please use MnSymbol.",
                            "under brace", "over tilde", "over variable", "under-over variable"};
  for (const char* w : expected) EXPECT_NE(warnings().find(w), std::string::npos) << w;
}

// In MathML the kind chooses between mover and munder, and the glyph number only the character of
// the operator.
TEST_F(ConvertTest, UnderOverMathMLAndNative) {
  tree t;
  // Kind 46 puts glyph 15, U+23DE, above; kind 43 on the next line puts glyph 30, U+2192, below.
  chars(t.add(new CMlUnderOver(46, 15))->GetBox(), "x");
  chars(t.add(new CMlUnderOver(43, 30))->GetBox(), "y");
  EXPECT_EQ(mathml_body(t.root, mathml_settings(0)),
            "<mover accent=\"true\"><mi>x</mi><mo>&#x23de;</mo></mover><munder accent=\"true\"><mi>y</mi>"
            "<mo>&#x2192;</mo></munder>");
  // Native text keeps kind and glyph as plain numbers, so it needs no character for the glyph. The
  // box alone and the editor's route must give the same content.
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\T(46){\\B{\\C(x)}\\V(15)}\\T(43){\\B{\\C(y)}\\V(30)}}");
  EXPECT_EQ(editor_content(t.root), "\\B{\\T(46){\\B{\\C(x)}\\V(15)}\\T(43){\\B{\\C(y)}\\V(30)}}");
  // A glyph without a character leaves its operator empty, with a warning;
  // the rest is written.
  tree bad;
  chars(bad.add(new CMlUnderOver(46, 38))->GetBox(), "x");
  EXPECT_EQ(mathml_body(bad.root, mathml_settings()), "<mover accent=\"true\"><mi>x</mi><mo/></mover>");
  // A glyph without a character is a matter for a warning only; the error code stays 0 and the
  // equation counts as written.
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
  EXPECT_EQ(warnings(), "The stretchy glyph is not supported. Left out : 38\n");
}

// The writers fall back in different ways: a labelled brace without a form gives an empty text,
// while a wide accent without one still gives its content.
TEST_F(ConvertTest, LabelledBracesAndWideAccents) {
  tree t;
  // The node has two slots, the content under the brace and the label. In MathML they become two
  // nested movers, with the brace on the inside and the label on the outside.
  CMlUpperLowerHorizontal* brace = t.add(new CMlUpperLowerHorizontal(3, 15));
  chars(brace->GetMain(), "a");
  chars(brace->GetLabel(), "n");
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)),
            "<mover><mover><mi>a</mi><mo>&#x23de;</mo></mover><mi>n</mi></mover>");
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\mathop{\\overbrace{a}}\\limits^{n}");
  // Format 2 has another way to place the label, \overset in place of \mathop with \limits.
  EXPECT_EQ(t.root.GenerateLatex(latex_settings(2)), "\\overset{n}{\\overbrace{a}}");
  // This writer and the next two have no form for a labelled brace; each adds one line to the
  // warnings compared below.
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "");
  EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), "");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "");
  EXPECT_EQ(warnings(), std::string(3, 'x').empty() ? "" :
            "The Equation was not converted : horizontal over brace\n"
            "The Equation was not converted : horizontal over brace\n"
            "The Equation was not converted : horizontal over brace\n");
  EXPECT_EQ(editor_content(t.root), "\\B{\\T(3){\\B{\\C(a)}\\B{\\C(n)}\\V(15)}}");
  // The following checks compare the whole warning text again, so the lines above must be gone.
  clear_conversion_reports();
  tree lower;
  // The label is left empty. Glyph 18 has no LaTeX form under its content, and the warning names
  // the side and the glyph.
  CMlUpperLowerHorizontal* under = lower.add(new CMlUpperLowerHorizontal(4, 18));
  chars(under->GetMain(), "a");
  EXPECT_EQ(latex_of(lower.root, latex_settings()), "");
  EXPECT_EQ(lower.root.GenerateAsciiMath(ascii_settings()), "");
  EXPECT_EQ(warnings(), "The Equation was not converted : horizontal under bracket\n"
                        "The Equation was not converted : horizontal under bracket\n");

  tree wide;
  chars(wide.add(new CMlWide(523))->GetBox(), "xy");
  EXPECT_EQ(mathml_body(wide.root, mathml_settings(0)),
            "<mover><mi>xy</mi><mstyle thickmathspace=\"100%\"><mo accent=\"true\" lspace=\"thickmathspace\" "
            "rspace=\"thickmathspace\">&#x2c6;</mo></mstyle></mover>");
  EXPECT_EQ(latex_of(wide.root, latex_settings()), "\\widehat{xy}");
  // The accent number goes into \VS unchanged, so native text can hold accents that the other
  // formats cannot show.
  EXPECT_EQ(wide.box->GenerateVqf(windows_842()), "\\B{\\T(53){\\B{\\C(xy)}\\VS(523)}}");
  EXPECT_NE(editor_content(wide.root), "<refused>");
  tree triangle;
  chars(triangle.add(new CMlWide(525))->GetBox(), "x");
  EXPECT_EQ(latex_of(triangle.root, latex_settings()), "\\stackrel\\bigtriangleup{x}");
  // The box stays where the accent cannot be written.
  EXPECT_EQ(triangle.root.GenerateQuery(ascii_settings()), " x ");
  EXPECT_EQ(triangle.root.GenerateAsciiMath(ascii_settings()), " x ");
  // Searches instead of comparing, because several writers have run since the reports were last
  // cleared.
  EXPECT_NE(warnings().find("wide triangle"), std::string::npos);
  clear_conversion_reports();
  tree other;
  chars(other.add(new CMlWide(642))->GetBox(), "x");
  // An unknown accent leaves the content in braces, and the warning calls it just "wide accent".
  EXPECT_EQ(latex_of(other.root, latex_settings()), "{x}");
  EXPECT_EQ(other.root.GenerateMathSpeech(speech_settings()), "x");
  EXPECT_EQ(warnings(), "The Equation was not converted : wide accent\n"
                        "The Equation was not converted : wide accent\n");
  tree bar;
  chars(bar.add(new CMlWide(85))->GetBox(), "x");
  EXPECT_EQ(latex_of(bar.root, latex_settings()), "\\stackrel{\\bigcirc}{x}");
}

// Adds a pile with one box for each text. The line count is given at construction, so the boxes
// exist before they are filled. The pile belongs to the parent's tree; the pointer returned is for
// further changes to it.
CMlMultiLine* pile(CMlTemplate* parent, int32_t horizontal, std::vector<std::string> lines) {
  CMlMultiLine* m = parent->AddChild(new CMlMultiLine(horizontal, 0, static_cast<int32_t>(lines.size())));
  for (size_t i = 0; i < lines.size(); ++i) chars(static_cast<CMlBox*>(m->GetLine(static_cast<int32_t>(i))), lines[i]);
  return m;
}

// One pile, three LaTeX environments, chosen by the output format and the package bits.
TEST_F(ConvertTest, MultiLineLatexEnvironments) {
  CMlTopEquation root;
  // The pile hangs directly on the root here, without the outer box that the other trees have, and
  // so counts as top level.
  root.Attribute().mode = 1;
  pile(&root, 0, {"a", "b", "c"});
  // gathered centres its lines, so left alignment (horizontal 0) is made with \hfill at the end of
  // each line.
  EXPECT_EQ(latex_of(root, latex_settings(1, 0x1)),
            "\\begin{gathered}\n{a} \\hfill\\\\\n{b} \\hfill\\\\\n{c} \\hfill\n\\end{gathered}");
  // Without the package the pile becomes an array, and the alignment goes into its column letter:
  // 0 gives "l", and 1 gives "c" in the next test.
  EXPECT_EQ(latex_of(root, latex_settings(0)), "\\begin{array}{l}\n{a}\\\\\n{b}\\\\\n{c}\n\\end{array}");
  // Here an "&" in front of each line makes them all start at the same place.
  EXPECT_EQ(root.GenerateLatex(latex_settings(2)), "\\begin{align}\n& {a}\\\\\n& {b}\\\\\n& {c}\n\\end{align}");
  EXPECT_EQ(root.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}\n}\n");
  EXPECT_EQ(editor_content(root), "\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}");
}

// An alignment mark becomes the "&" that cuts a line into cells. Only marks standing directly in
// the line may do so, and other ampersands in the line must not be taken for cuts.
TEST_F(ConvertTest, MultiLineWithAlignmentMarks) {
  CMlTopEquation root;
  root.Attribute().mode = 1;
  CMlMultiLine* m = root.AddChild(new CMlMultiLine(1, 0, 3));
  CMlBox* first = static_cast<CMlBox*>(m->GetLine(0));
  chars(first, "x");
  first->AddChild(new CMlAlign());
  chars(first, "=1");
  // A mark inside a construct cannot cut the line: it is dropped.
  CMlFraction* half = first->AddChild(new CMlFraction(6, -1));
  chars(half->GetNumerator(), "1");
  half->GetNumerator()->AddChild(new CMlAlign());
  chars(half->GetDenominator(), "2");
  CMlBox* second = static_cast<CMlBox*>(m->GetLine(1));
  chars(second, "y&z");  // an escaped ampersand is no cut
  // The "&" of a matrix in an aligned line stays inside its environment.
  CMlBox* third = static_cast<CMlBox*>(m->GetLine(2));
  chars(third, "v");
  third->AddChild(new CMlAlign());
  CMlMatrix* row = third->AddChild(new CMlMatrix(1, 2, 0, 1));
  chars(static_cast<CMlBox*>(row->GetCell(0, 0)), "a");
  chars(static_cast<CMlBox*>(row->GetCell(0, 1)), "b");
  // The marks take effect in the LaTeX writer only with this flag, which adding them to the lines
  // does not set.
  m->SetAlignmentFlag(1);
  // The second line has no mark and stays a single cell. The mark in the numerator is gone, and
  // the matrix keeps its own "&" inside its environment.
  EXPECT_EQ(latex_of(root, latex_settings(1, 0x1)),
            "\\begin{aligned}\n{x} & {=1\\frac{1}{2}}\\\\\n{y\\&z}\\\\\n"
            "{v} & {\\begin{array}{cc}{a}&{b}\\end{array}}\n\\end{aligned}");
  // The array needs its column count in advance: the lines are cut at most once, so it gets two
  // columns, "cc".
  EXPECT_EQ(latex_of(root, latex_settings(0)),
            "\\begin{array}{cc}\n{x} & {=1\\frac{1}{2}}\\\\\n{y\\&z}\\\\\n"
            "{v} & {\\begin{array}{cc}{a}&{b}\\end{array}}\n\\end{array}");
  // Native text keeps all the marks, the one in the fraction too: "\B{\C(1)&}" is the numerator,
  // which this kind writes after the denominator.
  EXPECT_EQ(editor_content(root),
            "\\M(1,0){\\B{\\C(x)&\\S(187)\\C(1)\\T(6){\\B{\\C(2)}\\B{\\C(1)&}\\V(23)}}\\B{\\C(y)\\C(&)\\C(z)}"
            "\\B{\\C(v)&\\T(47,1,2,0,1){\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}}}}");
  // A pile without the flag (its marks only in native text) writes none.
  m->SetAlignmentFlag(0);
  // The control character 0x1F must not be left in the finished text when the marks are not used.
  EXPECT_EQ(latex_of(root, latex_settings(0)).find('\x1F'), std::string::npos);
  // The first 20 characters are enough: there is a single column "c", and "x=" shows that the
  // first line is no longer cut.
  EXPECT_EQ(latex_of(root, latex_settings(0)).substr(0, 20), "\\begin{array}{c}\n{x=");

  CMlTopEquation marked;
  marked.Attribute().mode = 1;
  CMlMultiLine* two = marked.AddChild(new CMlMultiLine(1, 0, 1));
  CMlBox* line = static_cast<CMlBox*>(two->GetLine(0));
  chars(line, "x");
  line->AddChild(new CMlAlign());
  chars(line, "=1");
  two->SetAlignmentFlag(1);
  // In MathML the mark becomes a malignmark between the two parts of the line, and a maligngroup
  // is put at each end of the cell.
  EXPECT_EQ(mathml_body(marked, mathml_settings()),
            "<mtable><mtr><mtd><maligngroup/><mi>x</mi><malignmark/><mi>=1</mi><maligngroup/></mtd></mtr></mtable>");
}

// Text formats have no environment for lines, so a top-level pile can be split into separate
// formulas, while a nested one must stay inside its surroundings.
TEST_F(ConvertTest, MultiLineTextFormatsTopLevelAndNested) {
  CMlTopEquation root;
  root.Attribute().mode = 1;
  pile(&root, 1, {"a", "b"});
  AsciiMathExportSettings backquotes = ascii_settings();
  // With backquotes around the formula, the line break closes one formula and opens the next,
  // which gives "a `" and "` b" on either side of the blank line.
  backquotes.AsciiMathDelimiter = 1;
  EXPECT_EQ(root.GenerateAsciiMath(backquotes), " a `\n\n` b ");
  // Without delimiters to part them the lines stand stacked, not run together.
  EXPECT_EQ(root.GenerateAsciiMath(ascii_settings()), "{:( a ),( b ):}");
  AsciiMathExportSettings opening_only = ascii_settings();
  // An opening delimiter alone cannot end a line's formula, so this falls back to the stacked form
  // too.
  opening_only.AsciiMathDelimiter = 3;
  EXPECT_EQ(root.GenerateAsciiMath(opening_only), "{:( a ),( b ):}");
  EXPECT_EQ(root.GenerateQuery(ascii_settings()), " a , b ");
  EXPECT_EQ(root.GenerateMathSpeech(speech_settings()), "a newline \nb");
  tree nested;
  CMlMultiLine* inner = pile(nested.box, 2, {"a", "b"});
  EXPECT_EQ(nested.root.GenerateAsciiMath(ascii_settings()), "{:( a ),( b ):}");
  // Inside a box the same kind of pile is spoken as a table of one column, where the top-level
  // pile above is read with "newline" between its lines.
  EXPECT_EQ(inner->GenerateMathSpeech(speech_settings()), "table 2 by 1 row 1 column 1 a row 2 column 1 b end table");
  EXPECT_EQ(mathml_body(nested.root, mathml_settings()),
            "<mtable><mtr><mtd columnalign=\"right\"><mi>a</mi></mtd></mtr><mtr><mtd columnalign=\"right\"><mi>b</mi>"
            "</mtd></mtr></mtable>");
  // Starts without lines, so that everything counted at the end comes from children added later.
  CMlMultiLine rebuilt(0, 0, 0);
  rebuilt.AddChild(new CMlBox());
  rebuilt.AddChild(new CMlBox());
  EXPECT_EQ(rebuilt.GetLineCount(), 0);
  // AddChild only appends to the children; they become lines when this is called. Code that fills
  // a pile through AddChild has to call it before using the lines.
  rebuilt.RebuildLines();
  EXPECT_EQ(rebuilt.GetLineCount(), 2);
}

// MathML notation and speech go by the glyph, LaTeX by the kind. The first and last rows have the
// same glyph 21 and the same notation, but with kind -1 the LaTeX writers give the bare content.
TEST_F(ConvertTest, StrikeThroughs) {
  // A strike a format cannot draw still writes the struck content.
  const struct {
    int32_t glyph, kind;
    const char* notation;
    const char* latex;
    // Written with format 2, which builds its strikes from negative spaces where the other format
    // uses \rlap.
    const char* mediawiki;
    const char* speech;
  } cases[] = {
      {21, 0, "updiagonalstrike", "\\rlap{/}{x}", "\\diagup\\!\\!\\!\\!{x}", "crossout x end crossout"},
      {23, 1, "horizontalstrike", "\\rlap{--}{x}", "{-}\\!\\!\\!{x}", "x"},
      {37, 18, "updiagonalstrike downdiagonalstrike", "{x}", "{x}", "x"},
      {21, -1, "updiagonalstrike", "{x}", "{x}", "crossout x end crossout"},
  };
  for (const auto& c : cases) {
    tree t;
    chars(t.add(new CMlThrough(c.glyph, c.kind))->GetBox(), "x");
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), std::string("<menclose notation=\"") + c.notation +
                                                          "\"><mi>x</mi></menclose>");
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.glyph << "/" << c.kind;
    EXPECT_EQ(t.root.GenerateLatex(latex_settings(2)), c.mediawiki) << c.glyph << "/" << c.kind;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), " x ");
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), " x ");
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech);
    EXPECT_NE(editor_content(t.root), "<refused>");
  }
  // With -1 as the glyph it is derived from the kind: 23 gives 22, while 5 is taken over
  // unchanged.
  EXPECT_EQ(CMlThrough(-1, 23).GetGlyph(), 22);
  EXPECT_EQ(CMlThrough(-1, 5).GetGlyph(), 5);
  EXPECT_NE(warnings().find("The Equation was not converted : slash through equation"), std::string::npos);
  // A glyph outside the strike table: the content alone, and a warning in every format.
  clear_conversion_reports();
  tree none;
  chars(none.add(new CMlThrough(99, 0))->GetBox(), "x");
  EXPECT_EQ(mathml_body(none.root, mathml_settings()), "<mi>x</mi>");
  EXPECT_EQ(latex_of(none.root, latex_settings()), "{x}");
  EXPECT_EQ(none.root.GenerateAsciiMath(ascii_settings()), " x ");
  EXPECT_EQ(none.root.GenerateMathSpeech(speech_settings()), "x");
  // One line for each of the four writers called on this tree.
  EXPECT_EQ(warnings(),
            "The Equation was not converted : through equation\n"
            "The Equation was not converted : through equation\n"
            "The Equation was not converted : through equation\n"
            "The Equation was not converted : through equation\n");
}

// These nodes wrap a content in some effect, and each format either draws the effect, keeps the
// bare content or drops both.
TEST_F(ConvertTest, PhantomsSlotsAndFrames) {
  tree t;
  CMlPhantom* phantom = t.add(new CMlPhantom());
  // A phantom takes its children directly and has no inner box to fill.
  phantom->AddChild(new CMlCharacter("x", 0, 0));
  EXPECT_EQ(mathml_body(t.root, mathml_settings()), "<mphantom><mi>x</mi></mphantom>");
  EXPECT_EQ(latex_of(t.root, latex_settings()), "\\phantom{x}");
  // This native text has no command for a phantom: it becomes a plain box, and nothing in the text
  // tells that x was hidden.
  EXPECT_EQ(t.box->GenerateVqf(windows_842()), "\\B{\\B{\\C(x)}}");
  EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), "");
  t.root.PropagateColor(0xFF0000, 2, 0);  // apply flag 0: only inside the phantom
  EXPECT_EQ(phantom->GetChild(0)->Attribute().color, 0xFF0000u);
  // The colour went past the outer box without changing it, although the box lies between the root
  // and the phantom.
  EXPECT_EQ(t.box->Attribute().color, 0u);

  tree slot;
  CMlSlot* symbol_slot = slot.add(new CMlSlot(59));
  chars(symbol_slot->GetBox(), "a");
  EXPECT_EQ(mathml_body(slot.root, mathml_settings()), "<mstyle mathsize=\"145%\"><mi>a</mi></mstyle>");
  EXPECT_EQ(latex_of(slot.root, latex_settings()), "\\mbox{\\Large $a$}");
  EXPECT_EQ(slot.root.GenerateAsciiMath(ascii_settings()), " a ");
  // The slot is also written as a plain box, so its kind 59 and the enlargement are not in this
  // text.
  EXPECT_EQ(slot.box->GenerateVqf(windows_842()), "\\B{\\B{\\C(a)}}");

  const struct {
    // The style is the second item of \V(38,style) in native text and picks the sides or the shape
    // of the frame.
    int32_t style;
    const char* notation;
    // Partial frames are built from \left and \right bars with an overline or underline. Circle
    // and rounded box become the same \fbox as the plain frame, so LaTeX does not tell styles 0, 8
    // and 10 apart.
    const char* latex;
  } frames[] = {
      {0, "box", "\\fbox{${x}$}"},
      {1, "left top", "\\left|\\!{\\overline {\\,{{x}}\\,}}\\right."},
      {4, "right bottom", "\\left.{\\underline{\\,{{x}}\\,}}\\!\\right|"},
      {8, "circle", "\\fbox{${x}$}"},
      {10, "roundedbox", "\\fbox{${x}$}"},
  };
  for (const auto& f : frames) {
    tree framed;
    chars(framed.add(new CMlTempBox(f.style))->GetBox(), "x");
    EXPECT_EQ(mathml_body(framed.root, mathml_settings()),
              std::string("<menclose notation=\"") + f.notation + "\"><mi>x</mi></menclose>");
    EXPECT_EQ(latex_of(framed.root, latex_settings()), f.latex);
    EXPECT_EQ(framed.box->GenerateVqf(windows_842()),
              "\\B{\\T(57){\\B{\\C(x)}\\V(38," + std::to_string(f.style) + ")}}");
    EXPECT_NE(editor_content(framed.root), "<refused>");
  }
  // The writes in the loop may have reported something, and the check at the end compares the
  // whole text.
  clear_conversion_reports();
  tree wiki;
  chars(wiki.add(new CMlTempBox(0))->GetBox(), "x");
  // Format 2 and speech give up the framed content together with the frame, each with one warning,
  // unlike the strikes above, which keep their content.
  EXPECT_EQ(wiki.root.GenerateLatex(latex_settings(2)), "");
  EXPECT_EQ(wiki.root.GenerateMathSpeech(speech_settings()), "");
  EXPECT_EQ(warnings(), "The Equation was not converted : Frame box\nThe Equation was not converted : Frame box\n");
}

}  // namespace
