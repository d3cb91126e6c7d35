// Fences and integrals in every format.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlIntegral.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// Builds a fence node in the tree and fills its content box. The delimiters are glyph numbers, and
// -1 stands for a side without one, as in the one-sided rows below. The returned pointer is for
// callers that go on to change the node, such as setting a delimiter's attribute.
CMlFence* fence(tree& t, int32_t kind, int32_t left, int32_t right, const char* content = "x") {
  CMlFence* f = t.add(new CMlFence(kind, left, right));
  chars(f->GetContent(), content);
  return f;
}

// Kind 0 has both delimiters, kind 1 only the left and kind 2 only the right. A missing side still
// needs a partner in formats that pair their delimiters: for {1, 7, -1} LaTeX closes with
// "\right." and AsciiMath with ":}", while query text leaves just a blank in its place.
TEST_F(ConvertTest, FenceFormsByDelimiter) {
  const struct {
    int32_t kind, left, right;
    const char* mathml;
    const char* latex;
    const char* asciimath;
    const char* query;
    const char* speech;
  } cases[] = {
      {0, 3, 4, "<mfenced close=\")\" open=\"(\"><mi>x</mi></mfenced>", "\\left({x}\\right)", "( x )", "( x )",
       "open left parenthesis x right parenthesis close"},
      {1, 7, -1, "<mfenced close=\"\" open=\"{\"><mi>x</mi></mfenced>", "\\left\\{{x}\\right.", "{ x :}", "{ x  ",
       "open left brace x close"},
      {2, -1, 22, "<mfenced close=\"|\" open=\"\"><mi>x</mi></mfenced>", "\\left.{x}\\right|", "{: x |", "  x |",
       "open x vertical line close"},
      {0, 11, 12, "<mfenced close=\"&rfloor;\" open=\"&lfloor;\"><mi>x</mi></mfenced>", "\\left\\lfloor{x}\\right\\rfloor",
       "lfloor x rfloor", "Floor[ x ]", "open left bracket x right bracket close"},
      {0, 24, 24, "<mfenced close=\"&#x2016;\" open=\"&#x2016;\"><mi>x</mi></mfenced>", "\\left\\|{x}\\right\\|",
       "| x |", "DoubleBracketingBar[ x ]", "open double vertical line x double vertical line close"},
      {0, 33, 34, "<mfenced close=\"&#x27e7;\" open=\"&#x27e6;\"><mi>x</mi></mfenced>",
       "\\left[\\kern-0.15em\\left[{x}\\right]\\kern-0.15em\\right]", "[ x ]",
       "\\[LeftDoubleBracket] x \\[RightDoubleBracket]", "open left barred bracket x right barred bracket close"},
      {0, 57, 57, "<mfenced close=\"|\" open=\"|\"><mi>x</mi></mfenced>", "\\left\\|{x}\\right\\|", "| x |", "",
       "open triple vertical line x triple vertical line close"},
  };
  // All five writers run on the same tree, so a writer that changed the node would show up in the
  // formats after it. The left glyph labels a failing row.
  for (const auto& c : cases) {
    tree t;
    fence(t, c.kind, c.left, c.right);
    EXPECT_EQ(mathml_body(t.root, mathml_settings(1)), c.mathml) << c.left;
    EXPECT_EQ(latex_of(t.root, latex_settings()), c.latex) << c.left;
    EXPECT_EQ(t.root.GenerateAsciiMath(ascii_settings()), c.asciimath) << c.left;
    EXPECT_EQ(t.root.GenerateQuery(ascii_settings()), c.query) << c.left;
    EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), c.speech) << c.left;
  }
  // Read once after the loop, so the whole table may leave only this line. The triple bar is the
  // one row whose query text is empty; its other four formats are written normally.
  EXPECT_EQ(warnings(), "The Equation was not converted : fence\n");  // the triple bar in query text
  // The same glyphs 33 and 34 as in the table, but mode 2 draws the double bracket with "\!" where
  // the default settings use "\kern-0.15em".
  tree wiki;
  fence(wiki, 0, 33, 34);
  EXPECT_EQ(wiki.root.GenerateLatex(latex_settings(2)), "\\left[\\!\\left[{x}\\right]\\!\\right]");
}

// The formats differ in what survives an unsupported delimiter. MathML drops just that delimiter
// and keeps the content, while LaTeX and speech give up the whole fence.
TEST_F(ConvertTest, FenceDelimiterWithoutACharacterIsLeftOutWithAWarning) {
  tree t;
  fence(t, 0, 3, 38);  // the frame glyph has no MathML character
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)), "<mfenced close=\"\" open=\"(\"><mi>x</mi></mfenced>");
  // The code stays 0 because the conversion still counts as a success. The loss is reported only
  // through the warning, which carries the glyph number 38.
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
  EXPECT_EQ(warnings(), "The fence delimiter is not supported. Left out : 38\n");
  // The slash is the solidus.
  tree slash;
  fence(slash, 0, 21, 21);
  EXPECT_EQ(mathml_body(slash.root, mathml_settings(1)), "<mfenced close=\"&sol;\" open=\"&sol;\"><mi>x</mi></mfenced>");
  // With this option on, the LaTeX writer also puts its warning into the output as a "%" comment.
  // The line end after it matters, since LaTeX would otherwise take whatever follows as part of
  // the comment.
  LatexExportSettings comments = latex_settings();
  comments.LaTeXExpWarningComment = 1;
  // This goes back to the first tree, the one with glyph 38, not to the slash.
  EXPECT_EQ(latex_of(t.root, comments), "%The Equation was not converted:fence\n");
  EXPECT_EQ(t.root.GenerateMathSpeech(speech_settings()), "");
}

// Native text holds the content box first, then one \V for each delimiter present, left before
// right. Attributes belong to the single delimiter: the left one shows size 14, style 0 and colour
// index 2 in its brackets, and the right one stays a bare \V(6).
TEST_F(ConvertTest, FenceNativeWithDelimiterStyles) {
  tree t;
  CMlFence* f = fence(t, 0, 5, 6);
  CMlAttribute red;
  red.mode = 1;
  red.style = 0;
  red.color_index = 2;
  red.size = 14;
  f->SetLeftAttribute(red);
  EXPECT_EQ(f->GenerateVqf(windows_842()), "\\T(0,3){\\B{\\C(x)}\\V[,,,,,,14,0,2,](5)\\V(6)}");
  tree one_sided;
  fence(one_sided, 2, -1, 8);
  // An absent side gets no \V at all, not a \V(-1). A reader must therefore use the kind to tell
  // which side a lone glyph is on: \T(2,3) with \V(8) is a right delimiter, \T(1,3) with \V(3) a
  // left one.
  EXPECT_EQ(editor_content(one_sided.root), "\\B{\\T(2,3){\\B{\\C(x)}\\V(8)}}");
  tree both;
  fence(both, 0, 9, 10);
  fence(both, 1, 3, -1, "y");
  EXPECT_EQ(editor_content(both.root), "\\B{\\T(0,3){\\B{\\C(x)}\\V(9)\\V(10)}\\T(1,3){\\B{\\C(y)}\\V(3)}}");
  // A kind outside 0 to 2 gives empty text instead of a damaged template.
  EXPECT_EQ(CMlFence(5, 3, 4).GenerateVqf(windows_842()), "");
}

// Passes text for the integrand and both limits whatever the kind is. The expected texts then show
// which limits a kind really writes: 30 none, 31 and 33 the lower, 32 and 34 both. An "a" or "b"
// that appears in the output of a kind without that limit is a failure.
CMlIntegral* integral(tree& t, int32_t kind, uint8_t symbol, int32_t type, int32_t count) {
  CMlIntegral* i = t.add(new CMlIntegral(kind, symbol, type, count));
  chars(i->GetIntegrand(), "f");
  chars(i->GetLower(), "a");
  chars(i->GetUpper(), "b");
  return i;
}

// The symbol flag picks the native form of the sign: 1 writes \I(type,count) and 0 writes
// \V(glyph,count). In MathML kind 32 sets its limits beside the sign with msubsup, and kind 33
// sets its limit below with munder.
TEST_F(ConvertTest, IntegralMathMLAndNative) {
  tree t;
  integral(t, 32, 1, 0, 1);
  EXPECT_EQ(mathml_body(t.root, mathml_settings(1)),
            "<mrow><msubsup><mo>&int;</mo><mi>a</mi><mi>b</mi></msubsup><mi>f</mi></mrow>");
  EXPECT_EQ(t.root.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\B{\\T(32){\\B{\\C(f)}\\B{\\C(a)}\\B{\\C(b)}\\I(0,1)}}\n}\n");
  tree under;
  integral(under, 33, 0, 43, 1);
  EXPECT_EQ(mathml_body(under.root, mathml_settings(0)),
            "<mrow><munder><mo>&#x2232;</mo><mi>a</mi></munder><mi>f</mi></mrow>");
  // Written from the box, the text lacks the \CONTENT wrapper that the root adds above. The boxes
  // come in the order integrand, lower, upper.
  EXPECT_EQ(under.box->GenerateVqf(windows_842()), "\\B{\\T(33){\\B{\\C(f)}\\B{\\C(a)}\\V(43,1)}}");
  tree plain;
  integral(plain, 31, 1, 1, 2);
  integral(plain, 30, 1, 0, 3);
  EXPECT_EQ(editor_content(plain.root),
            "\\B{\\T(31,0){\\B{\\C(f)}\\B{\\C(a)}\\I(1,2)}\\T(30,0){\\B{\\C(f)}\\I(0,3)}}");
  // the editor's stretchy integral glyphs: 1 plain, 2 contour, counted like the symbols
  tree stretchy;
  // The type number depends on the symbol flag. With flag 0, type 1 is the plain sign and 2 the
  // contour; with flag 1, plain is 0 and contour is 1. So (0, 1, 2) here is a plain double
  // integral, whereas (1, 1, 2) is a double contour integral.
  integral(stretchy, 30, 0, 1, 2);
  integral(stretchy, 30, 0, 2, 1);
  EXPECT_EQ(mathml_body(stretchy.root, mathml_settings(0)),
            "<mrow><mo>&#x222c;</mo><mi>f</mi></mrow><mrow><mo>&#x222e;</mo><mi>f</mi></mrow>");
  EXPECT_EQ(latex_of(stretchy.root, latex_settings(1, 0x1)), "\\iint{f}\\oint{f}");
  // The native form keeps the glyph numbers as \V(1,2) and does not turn them into the equivalent
  // \I(0,2).
  EXPECT_EQ(stretchy.box->GenerateVqf(windows_842()), "\\B{\\T(30){\\B{\\C(f)}\\V(1,2)}\\T(30){\\B{\\C(f)}\\V(2,1)}}");
  tree bad;
  integral(bad, 30, 1, 7, 1);
  // The writer is called directly because its return value is under test. The document and its
  // root element must exist first, hence the ASSERT.
  markup_document doc;
  ASSERT_TRUE(doc.CreateByRoot("math", ""));
  markup_element math = doc.GetRootElement();
  // In MathML an unknown type fails the conversion and sets an error code, unlike the unknown sign
  // in LaTeX and the text formats further down, which only warns.
  EXPECT_FALSE(bad.root.GenerateMathML(doc, math, 0, 0, mathml_settings()));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 5);
}

// The packages value is a set of bits that decides whether a command may be used. A plain double
// integral becomes \iint in mode 1 with 0x1, but in mode 0 without packages it is pieced together
// from two \int pulled close by "\!". A sign with neither command nor substitute gives empty text,
// integrand included.
TEST_F(ConvertTest, IntegralLatexSignsAndFallbacks) {
  const struct {
    int32_t kind;
    uint8_t symbol;
    int32_t type, count;
    int mode;
    uint32_t packages;
    const char* latex;
  } cases[] = {
      {32, 1, 0, 1, 1, 0x1, "\\mathop{\\int}\\nolimits_{a}\\nolimits^{b}{f}"},
      {30, 1, 0, 2, 1, 0x1, "\\iint{f}"},
      {30, 1, 0, 2, 0, 0, "\\int\\!\\!\\!\\int{f}"},
      {30, 1, 0, 3, 0, 0x10, "\\iiint{f}"},
      {30, 1, 1, 1, 0, 0, "\\oint{f}"},
      {30, 1, 1, 2, 0, 0x10, "\\oiint{f}"},
      {30, 1, 1, 2, 0, 0, "\\int\\!\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\circ\\,{f}"},
      {30, 1, 1, 3, 1, 0x1,
       "\\int\\!\\!\\!\\!\\!\\!\\!\\;\\int\\!\\!\\!\\!\\!\\!\\!\\;\\int\\!\\!\\!\\!\\!\\!\\!\\!\\mbox{\\Large"
       "\\lower0.3ex\\hbox{$\\circ$}}\\,{f}"},
      {33, 0, 43, 1, 0, 0x10, "\\mathop{\\ointclockwise}\\limits_{a}{f}"},
      {34, 1, 3, 1, 1, 0x1, ""},
      {34, 1, 0, 1, 2, 0, "\\underset{a}{\\overset{b}{\\int}}{f}"},
      {33, 1, 2, 1, 2, 0, "\\underset{a}{\\int\\!\\!\\!\\!\\!\\!\\!\\circlearrowright}{f}"},
      {30, 1, 1, 2, 2, 0, "\\int\\!\\!\\!\\!\\!\\int\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!\\;\\;\\bigcirc{f}"},
  };
  for (const auto& c : cases) {
    tree t;
    integral(t, c.kind, c.symbol, c.type, c.count);
    // Mode 2 rows leave their packages column unused, because latex_settings(2) is called without
    // it.
    EXPECT_EQ(c.mode == 2 ? t.root.GenerateLatex(latex_settings(2)) : latex_of(t.root, latex_settings(c.mode, c.packages)),
              c.latex)
        << c.kind << " " << c.type << "/" << c.count;
  }
}

// Three outcomes are kept apart: a substitute that is written along with advice, a known sign that
// cannot be written and leaves nothing, and an unknown sign that is dropped while its integrand
// stays.
TEST_F(ConvertTest, IntegralFallbackWarnings) {
  tree t;
  integral(t, 30, 1, 0, 2);
  LatexExportSettings s = latex_settings(0, 0);
  s.LaTeXExpWarningComment = 1;
  std::string advice = "right arrow integral  Please use AMS-Latex,mathabxm,txfonts,pxfonts,wasysym,MnSymbol.";
  EXPECT_EQ(latex_of(t.root, s), "\\int\\!\\!\\!\\int{f}%For better output:" + advice + "\n");
  EXPECT_EQ(warnings(), "For better output : " + advice + "\n");
  // warnings() is compared as one whole string, so each part has to start with empty reports.
  clear_conversion_reports();
  tree arrow;
  integral(arrow, 30, 1, 2, 1);
  EXPECT_EQ(latex_of(arrow.root, latex_settings(0, 0)), "");
  EXPECT_EQ(warnings(),
            "The Equation was not converted : right arrow integral  Please use txfonts,pxfonts,MnSymbol,mathdesign.\n");
  clear_conversion_reports();
  // A sign no format knows is a warning (the conversion succeeds), and the
  // integrand is still written.
  tree bad;
  integral(bad, 30, 0, 40, 1);
  EXPECT_EQ(latex_of(bad.root, latex_settings()), "{f}");
  EXPECT_EQ(bad.root.GenerateAsciiMath(ascii_settings()), " f ");
  EXPECT_EQ(bad.root.GenerateQuery(ascii_settings()), " f ");
  EXPECT_EQ(bad.root.GenerateMathSpeech(speech_settings()), "f");
  EXPECT_EQ(CMlError::GetInstance().GetCode(), 0);
  // One line for each of the four writers: repeated warnings are not merged.
  EXPECT_EQ(warnings(), "The Equation was not converted : integral\n"
                        "The Equation was not converted : integral\n"
                        "The Equation was not converted : integral\n"
                        "The Equation was not converted : integral\n");
}

// Query text needs both bounds, so a lone lower limit gets \[Infinity] as its upper one. Long
// speech closes the limits with words such as "end sub", and short speech uses a comma instead. An
// empty string marks a sign the format cannot express.
TEST_F(ConvertTest, IntegralTextFormats) {
  const struct {
    int32_t kind;
    uint8_t symbol;
    int32_t type, count;
    const char* asciimath;
    const char* query;
    const char* speech;
    const char* speech_short;
  } cases[] = {
      {30, 1, 0, 1, "int f ", "int f ", "integral f", "integral f"},
      {31, 1, 0, 1, "int_( a ) f ", "int  f  from a to \\[Infinity]", "integral sub a end sub f", "integral sub a,f"},
      {32, 1, 0, 1, "int_( a )^( b ) f ", "int  f  from a to b", "integral sub a super b end subsuper f",
       "integral sub a super b,f"},
      {34, 1, 1, 1, "oint_( a )^( b ) f ", "\\[ContourIntegral]  f  from a to b", "", ""},
      {30, 1, 0, 2, "", "int int f ", "double integral f", "double integral f"},
      {30, 1, 0, 3, "", "", "triple integral f", "triple integral f"},
      {33, 1, 3, 1, "", "\\[CounterClockwiseContourIntegral]  f  from a to \\[Infinity]", "", ""},
      {30, 0, 44, 1, "", "", "", ""},
      {31, 0, 1, 1, "int_( a ) f ", "int  f  from a to \\[Infinity]", "integral sub a end sub f", "integral sub a,f"},
      {30, 0, 2, 1, "oint f ", "\\[ContourIntegral] f ", "", ""},
  };
  for (const auto& c : cases) {
    tree t;
    CMlIntegral* i = integral(t, c.kind, c.symbol, c.type, c.count);
    EXPECT_EQ(i->GenerateAsciiMath(ascii_settings()), c.asciimath) << c.kind << " " << c.type << "/" << c.count;
    EXPECT_EQ(i->GenerateQuery(ascii_settings()), c.query) << c.kind << " " << c.type << "/" << c.count;
    EXPECT_EQ(i->GenerateMathSpeech(speech_settings(true)), c.speech) << c.kind << " " << c.type;
    EXPECT_EQ(i->GenerateMathSpeech(speech_settings(false)), c.speech_short) << c.kind << " " << c.type;
  }
  // Several rows warn, so the test looks for single messages and does not fix the full list or its
  // order.
  EXPECT_NE(warnings().find("The Equation was not converted : left arrow integral"), std::string::npos);
  EXPECT_NE(warnings().find("The Equation was not converted : contour integral"), std::string::npos);
}

}  // namespace
