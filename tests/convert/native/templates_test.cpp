// Template dispatch and the template family readers.
#include <gtest/gtest.h>

#include "convert/native/CMlVqf.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// The tree of "\B{content}" read by a reader class, or "error N location".
template <class Reader>
std::string read_with(Reader& reader, const std::string& content, const std::string& creator) {
  // Clears what earlier reads reported, so a caller that looks at warnings() after the call sees
  // this read alone. UnsupportedTemplatesWarn compares the whole warning text after each of
  // several reads and depends on it.
  clear_conversion_reports();
  // The content goes into one outer \B, which becomes child 0 of the root whatever the content is.
  if (!reader.ReadVqf(native_of("\\B{" + content + "}", creator))) {
    // A refusal becomes a text such as "error 3 CMlVqf::ReadFence", so the same string comparison
    // serves for trees and errors. The class name in the location tells which reader refused.
    return "error " + std::to_string(CMlError::GetInstance().GetCode()) + " " + CMlError::GetInstance().GetLocation();
  }
  // Only the outer box is described, which is why the expected trees begin with "Box[".
  return describe(reader.GetRoot()->GetChild(0));
}

// Each call makes its own reader, so no tree is carried from one content to the next. The creator
// matters for the order of some slots and alignment items; tests of that order pass their own.
std::string mathml_read(const std::string& content, const std::string& creator = "Velmorant Pro Win v8.42") {
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  return read_with(reader, content, creator);
}

// The same content and default creator through the other reader class. Its trees can differ in
// fraction values and folded kinds, and its errors name CMlVqfLtx.
std::string latex_read(const std::string& content, const std::string& creator = "Velmorant Pro Win v8.42") {
  CMlVqfLtx reader(LatexExportSettings{}, "", "", "");
  return read_with(reader, content, creator);
}

// The full text of warnings() with its line end, so comparing for equality also proves that there
// was exactly one warning. It is the MathML reader's wording; the LaTeX reader names its own
// class.
const char* const kUnknown = "The VQF command is not supported. Ignored. : CMlVqf::ReadTemplate - Unknown Template\n";

// Every template subtype through both versions of the dispatch. The LaTeX
// column is empty where it gives the same tree as the MathML reader.
TEST_F(ConvertTest, EveryTemplateSubtype) {
  // In "Fence(0,5,6)" the first number is the template kind and the others come from its glyph
  // commands; a fence side without a glyph is -1, as kinds 1 and 2 show. "Box[Box[C(x)]]" is a
  // slot holding the box read from \B, while a bare "Box[]" is a slot that nothing was read into.
  const struct {
    const char* content;
    const char* mathml;
    const char* latex;
  } cases[] = {
      {"\\T(0){\\B{\\C(x)}\\V(5)\\V(6)}", "Box[Fence(0,5,6)[Box[Box[C(x)]]]]", ""},
      {"\\T(1){\\B{\\C(x)}\\V(7)}", "Box[Fence(1,7,-1)[Box[Box[C(x)]]]]", ""},
      {"\\T(2){\\B{\\C(x)}\\V(8)}", "Box[Fence(2,-1,8)[Box[Box[C(x)]]]]", ""},
      {"\\T(3){\\B{\\C(a)}\\B{\\C(b)}\\V(12)}", "Box[Horizontal(3,12)[Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      {"\\T(4){\\B{\\C(a)}\\B{\\C(b)}\\V(13)}", "Box[Horizontal(4,13)[Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      {"\\T(5){\\B{\\C(a)}\\B{\\C(b)}\\V(19)}", "Box[Mid(19)[Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      // numerator first in the picture; kind 6 takes its value from the glyph in the MathML reader only
      {"\\T(6,0){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}", "Box[Fraction(6,23)[Box[Box[C(2)]],Box[Box[C(1)]]]]",
       "Box[Fraction(6,-1)[Box[Box[C(2)]],Box[Box[C(1)]]]]"},
      {"\\T(7,0){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}", "Box[Fraction(7,0)[Box[Box[C(2)]],Box[Box[C(1)]]]]",
       "Box[Fraction(7,-1)[Box[Box[C(2)]],Box[Box[C(1)]]]]"},
      {"\\T(8,0){\\B{\\C(1)}\\B{\\C(2)}\\V(30)}", "Box[Fraction(8,0)[Box[Box[C(1)]],Box[Box[C(2)]]]]",
       "Box[Fraction(8,-1)[Box[Box[C(1)]],Box[Box[C(2)]]]]"},
      {"\\T(9,0){\\B{\\C(1)}\\B{\\C(2)}\\V(30)}", "Box[Fraction(9,0)[Box[Box[C(1)]],Box[Box[C(2)]]]]",
       "Box[Fraction(9,-1)[Box[Box[C(1)]],Box[Box[C(2)]]]]"},
      {"\\T(10,0){\\B{\\C(1)}\\B{\\C(2)}\\V(30)}", "Box[Fraction(10,0)[Box[Box[C(1)]],Box[Box[C(2)]]]]",
       "Box[Fraction(10,-1)[Box[Box[C(1)]],Box[Box[C(2)]]]]"},
      {"\\T(11){\\B{\\C(2)}\\B{\\C(3)}\\V(20)}", "Box[Root(11)[Box[Box[C(2)]],Box[]]]", ""},
      {"\\T(12){\\B{\\C(2)}\\B{\\C(3)}\\V(20)}", "Box[Root(12)[Box[Box[C(2)]],Box[Box[C(3)]]]]", ""},
      {"\\T(13,0){\\B{\\C(q)}\\V(32)}", "Box[Fraction(13,0)[Box[Box[C(q)]]]]", "Box[Fraction(13,-1)[Box[Box[C(q)]]]]"},
      {"\\T(14,0){\\B{\\C(1)}\\B{\\C(2)}\\V(32)}", "Box[Fraction(14,0)[Box[Box[C(2)]],Box[Box[C(1)]]]]",
       "Box[Fraction(14,-1)[Box[Box[C(2)]],Box[Box[C(1)]]]]"},
      // a lone post-script template stands on an empty base
      {"\\T(15){\\B{\\C(1)}\\B{\\C(2)}}", "Box[MultiScript(post15;)[Box[],Box[Box[C(1)]],Box[Box[C(2)]]]]", ""},
      {"\\T(16){\\B{\\C(1)}}", "Box[MultiScript(post16;)[Box[],Box[Box[C(1)]],Box[]]]", ""},
      {"\\T(17){\\B{\\C(1)}}", "Box[MultiScript(post17;)[Box[],Box[],Box[Box[C(1)]]]]", ""},
      // a pre-script template always starts a group, here with an empty base
      {"\\T(18){\\B{\\C(1)}\\B{\\C(2)}}", "Box[MultiScript(pre18;)[Box[],Box[Box[C(1)]],Box[Box[C(2)]]]]", ""},
      {"\\T(19){\\B{\\C(1)}}", "Box[MultiScript(pre19;)[Box[],Box[Box[C(1)]],Box[]]]", ""},
      {"\\T(20){\\B{\\C(1)}}", "Box[MultiScript(pre20;)[Box[],Box[],Box[Box[C(1)]]]]", ""},
      // scripts: base, lower, upper
      {"\\T(21){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}", "Box[Script(21)[Box[Box[C(x)]],Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      {"\\T(22){\\B{\\C(x)}\\B{\\C(a)}}", "Box[Script(22)[Box[Box[C(x)]],Box[Box[C(a)]],Box[]]]", ""},
      {"\\T(23){\\B{\\C(x)}\\B{\\C(b)}}", "Box[Script(23)[Box[Box[C(x)]],Box[],Box[Box[C(b)]]]]", ""},
      {"\\T(24){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}", "Box[Script(24)[Box[Box[C(x)]],Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      {"\\T(25){\\B{\\C(x)}\\B{\\C(a)}}", "Box[Script(25)[Box[Box[C(x)]],Box[Box[C(a)]],Box[]]]", ""},
      {"\\T(26){\\B{\\C(x)}\\B{\\C(b)}}", "Box[Script(26)[Box[Box[C(x)]],Box[],Box[Box[C(b)]]]]", ""},
      {"\\T(27){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}", "Box[Script(27)[Box[Box[C(x)]],Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      {"\\T(28){\\B{\\C(x)}\\B{\\C(a)}}", "Box[Script(28)[Box[Box[C(x)]],Box[Box[C(a)]],Box[]]]", ""},
      {"\\T(29){\\B{\\C(x)}\\B{\\C(b)}}", "Box[Script(29)[Box[Box[C(x)]],Box[],Box[Box[C(b)]]]]", ""},
      // integrals: integrand, upper, lower; the sign flag 1 for "\I", 0 for "\V"
      {"\\T(30){\\B{\\C(f)}\\I(0,2)}", "Box[Integral(30,1,0,2)[Box[Box[C(f)]],Box[],Box[]]]", ""},
      {"\\T(31){\\B{\\C(f)}\\B{\\C(a)}\\V(43,1)}", "Box[Integral(31,0,43,1)[Box[Box[C(f)]],Box[],Box[Box[C(a)]]]]", ""},
      {"\\T(32){\\B{\\C(f)}\\B{\\C(a)}\\B{\\C(b)}\\I(1,1)}",
       "Box[Integral(32,1,1,1)[Box[Box[C(f)]],Box[Box[C(b)]],Box[Box[C(a)]]]]", ""},
      {"\\T(33){\\B{\\C(f)}\\B{\\C(a)}\\I(0,1)}", "Box[Integral(33,1,0,1)[Box[Box[C(f)]],Box[],Box[Box[C(a)]]]]", ""},
      {"\\T(34){\\B{\\C(f)}\\B{\\C(a)}\\B{\\C(b)}\\I(0,3)}",
       "Box[Integral(34,1,0,3)[Box[Box[C(f)]],Box[Box[C(b)]],Box[Box[C(a)]]]]", ""},
      // large operators: operand, upper, lower
      {"\\T(35){\\B{\\C(x)}\\L(84,0)}", "Box[Sum(35,84)[Box[Box[C(x)]],Box[],Box[]]]", ""},
      {"\\T(36){\\B{\\C(x)}\\B{\\C(i)}\\L(84,0)}", "Box[Sum(36,84)[Box[Box[C(x)]],Box[],Box[Box[C(i)]]]]", ""},
      {"\\T(37){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(85,0)}",
       "Box[Sum(37,85)[Box[Box[C(x)]],Box[Box[C(n)]],Box[Box[C(i)]]]]", ""},
      {"\\T(38){\\B{\\C(x)}\\B{\\C(i)}\\L(84,0)}", "Box[Sum(38,84)[Box[Box[C(x)]],Box[],Box[Box[C(i)]]]]", ""},
      {"\\T(39){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L[0,0,0,4](84,0)}",
       "Box[Sum(39,84)[Box[Box[C(x)]],Box[Box[C(n)]],Box[Box[C(i)]]]]", ""},
      // long arrows: under, over
      {"\\T(40){\\B{\\C(u)}\\B{\\C(o)}\\V(10)}", "Box[LongArrow(40,10)[Box[Box[C(u)]],Box[Box[C(o)]]]]", ""},
      {"\\T(41){\\B{\\C(u)}\\V(10)}", "Box[LongArrow(41,10)[Box[Box[C(u)]],Box[]]]", ""},
      {"\\T(42){\\B{\\C(o)}\\V(x)}", "Box[LongArrow(42,0)[Box[],Box[Box[C(o)]]]]", ""},  // an item without digits: 0
      {"\\T(43){\\B{\\C(x)}\\V(10)}", "Box[UnderOver(43,10)[Box[Box[C(x)]]]]", ""},
      {"\\T(44){\\B{\\C(x)}\\V(11)}", "Box[UnderOver(44,11)[Box[Box[C(x)]]]]", ""},
      {"\\T(45){\\B{\\C(x)}\\V(16,1)}", "Box[UnderOver(45,16)[Box[Box[C(x)]]]]", ""},
      {"\\T(46){\\B{\\C(x)}\\V(17)}", "Box[UnderOver(46,17)[Box[Box[C(x)]]]]", ""},
      {"\\T(47,1,2,0,0){\\R(1,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}}", "Box[Matrix(1x2)[Box[Box[C(a)]],Box[Box[C(b)]]]]", ""},
      {"\\T(48){\\B{\\C(x)}\\A(2,1)}", "Box[Accent(2,1)[Box[Box[C(x)]]]]", ""},
      {"\\T(49){\\B{\\C(x)}\\A(4,1)}", "Box[Through(23,1)[Box[Box[C(x)]]]]", ""},
      {"\\T(50){\\B{\\C(x)}\\A(3,5)}", "Box[Accent(3,5)[Box[Box[C(x)]]]]", ""},
      {"\\T(51){\\B{\\C(x)}}", "Box[]", ""},
      {"\\T(52,0){\\B{\\C(a)}\\B{\\C(b)}\\V(23)}", "Box[Fraction(52,0)[Box[Box[C(a)]],Box[Box[C(b)]]]]",
       "Box[Fraction(52,-1)[Box[Box[C(a)]],Box[Box[C(b)]]]]"},
      {"\\T(53){\\B{\\C(x)}\\VS(3)}", "Box[Wide(3)[Box[Box[C(x)]]]]", ""},
      {"\\T(54,0){\\B{\\C(q)}\\V(32)}", "Box[Fraction(54,0)[Box[Box[C(q)]]]]", "Box[Fraction(54,-1)[Box[Box[C(q)]]]]"},
      {"\\T(55,0){\\B{\\C(1)}\\B{\\C(2)}\\V(32)}", "Box[Fraction(55,0)[Box[Box[C(2)]],Box[Box[C(1)]]]]",
       "Box[Fraction(55,-1)[Box[Box[C(2)]],Box[Box[C(1)]]]]"},
      {"\\T(56){\\B{\\C(x)}\\V(22)}", "Box[Through(22,-1)[Box[Box[C(x)]]]]", ""},
      {"\\T(57){\\B{\\C(x)}\\V(38,5)}", "Box[Frame(5)[Box[Box[C(x)]]]]", ""},
      {"\\T(58){\\B{\\C(x)}\\V(20)}", "Box[Slot(58)[Box[Box[C(x)]]]]", ""},
      {"\\T(59){\\B{\\C(x)}}", "Box[Slot(59)[Box[Box[C(x)]]]]", ""},
      // folded to 54, 11 and 12 outside the MathML reader
      {"\\T(60,0){\\B{\\C(a)}\\V(23)}", "Box[Fraction(60,0)[Box[Box[C(a)]]]]", "Box[Fraction(54,-1)[Box[Box[C(a)]]]]"},
      {"\\T(61){\\B{\\C(x)}\\V(20)}", "Box[Root(61)[Box[Box[C(x)]],Box[]]]", "Box[Root(11)[Box[Box[C(x)]],Box[]]]"},
      {"\\T(62){\\B{\\C(2)}\\B{\\C(3)}\\V(20)}", "Box[Root(62)[Box[Box[C(2)]],Box[Box[C(3)]]]]",
       "Box[Root(12)[Box[Box[C(2)]],Box[Box[C(3)]]]]"},
      {"\\T(63){\\B{\\C(x)}}\\C(y)", "Box[C(y)]", ""},
      {"\\T(64){\\B{\\C(x)}}\\C(y)", "Box[C(y)]", ""},
      {"\\T(-1){\\B{\\C(x)}}\\C(y)", "Box[C(y)]", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mathml_read(c.content), c.mathml) << c.content;
    // The first character of an empty text is its terminating zero, so such a row is held against
    // the MathML tree.
    EXPECT_EQ(latex_read(c.content), *c.latex ? c.latex : c.mathml) << c.content;
  }
}

// A template that cannot be converted is skipped with a warning and does not fail the read. The
// warning's wording depends on the reader and, for kind 63, on the kind.
TEST_F(ConvertTest, UnsupportedTemplatesWarn) {
  // Two of these have no body at all: skipping must work with a body to pass over and without one.
  for (const char* content : {"\\T(51){\\B{\\C(x)}}", "\\T(64)", "\\T(-1)"}) {
    // An empty box, not an "error ..." text, shows that the read went through and left nothing of
    // the template behind.
    EXPECT_EQ(mathml_read(content), "Box[]") << content;
    // This has to follow its read directly, since the next call of mathml_read clears the reports.
    EXPECT_EQ(warnings(), kUnknown) << content;
  }
  // The tree is of no interest here and is dropped; EveryTemplateSubtype checks it. Kind 63 is
  // known to the MathML reader, which gives it a message of its own.
  mathml_read("\\T(63){\\B{\\C(x)}}");
  EXPECT_EQ(warnings(), "The center arrow is not converted : CMlVqf::ReadTemplate\n");
  // The LaTeX reader has no such message for kind 63 and reports it like an unknown template,
  // under its own class name.
  latex_read("\\T(63){\\B{\\C(x)}}");
  EXPECT_EQ(warnings(), "The VQF command is not supported. Ignored. : CMlVqfLtx::ReadTemplate - Unknown Template\n");
  // A supported template must leave no warning. The line before it did warn, so this also shows
  // that the reports are cleared between reads.
  mathml_read("\\T(6,0){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}");
  EXPECT_EQ(warnings(), "");
}

// Refused templates: (content, error of the MathML reader, error of the LaTeX reader).
TEST_F(ConvertTest, TemplateErrors) {
  // The kind "abc" has no digits and counts as 0, so the first row lands in the fence reader and
  // fails there for want of its two glyphs. Most other rows leave out a slot or a glyph, give a
  // glyph too few items, or use a different command for it.
  const struct {
    const char* content;
    const char* mathml;
    // Filled in where the LaTeX reader's answer is more than the MathML text with the class name
    // changed, as in the last row, where its location lacks "- Matrix size".
    const char* latex;
  } cases[] = {
      {"\\T(abc){\\B{\\C(x)}}", "error 3 CMlVqf::ReadFence", "error 3 CMlVqfLtx::ReadFence"},
      {"\\T(0){\\B{\\C(x)}\\V(5)}", "error 3 CMlVqf::ReadFence", ""},
      {"\\T(0){\\B{\\C(x)}\\V\\V(6)}", "error 3 CMlVqf::ReadFence", ""},
      {"\\T(3){\\B{\\C(a)}\\B{\\C(b)}\\C(c)}", "error 3 CMlVqf::ReadUpperLowerHorizontal", ""},
      {"\\T(5){\\B{\\C(a)}\\B{\\C(b)}\\V}", "error 3 CMlVqf::ReadMid", ""},
      {"\\T(6){\\B{\\C(1)}}", "error 3 CMlVqf::ReadFraction", ""},
      {"\\T(11){}", "error 3 CMlVqf::ReadRoot", ""},
      {"\\T(12){\\B{\\C(2)}}", "error 3 CMlVqf::ReadRoot", ""},
      {"\\T(22){}", "error 3 CMlVqf::ReadScript", ""},
      {"\\T(35){\\B{\\C(x)}}", "error 3 CMlVqf::ReadSum", ""},
      {"\\T(39){\\B{\\C(x)}\\B{}\\B{}\\L(84)}", "error 3 CMlVqf::ReadSum", ""},
      {"\\T(39){\\B{\\C(x)}\\B{}\\B{}\\V(84,0)}", "error 3 CMlVqf::ReadSum", ""},
      {"\\T(30){\\B{\\C(f)}\\L(0,1)}", "error 3 CMlVqf::ReadIntegral", "error 3 CMlVqfLtx::ReadIntegral"},
      {"\\T(32){\\B{\\C(f)}\\B{}\\I(0,1)}", "error 3 CMlVqf::ReadIntegral", ""},
      {"\\T(41){\\B{\\C(u)}\\I(10)}", "error 3 CMlVqf::ReadLongArrow", ""},
      {"\\T(56){\\B{\\C(x)}}", "error 3 CMlVqf::ReadNegate", ""},
      {"\\T(53){\\B{\\C(x)}\\V(3)}", "error 3 CMlVqf::ReadWide", ""},
      {"\\T(45){\\B{\\C(x)}\\VS(16)}", "error 3 CMlVqf::ReadUnderOver", ""},
      // A frame glyph without its style is the plain frame, as the editor reads it.
      {"\\T(57){\\B{\\C(x)}\\V(38)}", "Box[Frame(0)[Box[Box[C(x)]]]]", "Box[Frame(0)[Box[Box[C(x)]]]]"},
      {"\\T(57){\\B{\\C(x)}\\S(38)}", "error 3 CMlVqf::ReadTempBox", ""},
      {"\\T(49){\\B{\\C(x)}\\A(2)}", "error 3 CMlVqf::ReadAccent2", ""},
      {"\\T(58){}", "error 3 CMlVqf::ReadSlot", ""},
      {"\\T(47,2,3,0){}", "error 3 CMlVqf::ReadTemplate - Matrix size", "error 3 CMlVqfLtx::ReadTemplate"},
  };
  for (const auto& c : cases) {
    // The expected text may also be a tree: the frame row with \V(38) is read and not refused.
    EXPECT_EQ(mathml_read(c.content), c.mathml) << c.content;
    std::string latex = c.latex;
    // Derives the LaTeX text from the MathML one: in "error 3 CMlVqf::ReadRoot" the name is found
    // at position 8 and its 6 characters become "CMlVqfLtx". A row whose MathML text does not hold
    // "CMlVqf" must fill the LaTeX column, because find would give npos and replace would throw.
    if (latex.empty()) latex = std::string(c.mathml).replace(std::string(c.mathml).find("CMlVqf"), 6, "CMlVqfLtx");
    EXPECT_EQ(latex_read(c.content), latex) << c.content;
  }
}

// A kind 6 fraction takes its value from its glyph in the MathML reader, 23 for \V(23). Without
// one the value is 0 and the template is still accepted.
TEST_F(ConvertTest, KindSixFractionWithoutGlyphTakesValueZero) {
  // The two slots change places on the way in: \C(1) is first in the text and second in the tree.
  EXPECT_EQ(mathml_read("\\T(6,0){\\B{\\C(1)}\\B{\\C(2)}}"), "Box[Fraction(6,0)[Box[Box[C(2)]],Box[Box[C(1)]]]]");
  // A glyph command without an item list counts as no glyph here, though ReadMid refuses the same
  // bare \V in TemplateErrors.
  EXPECT_EQ(mathml_read("\\T(6,0){\\B{\\C(1)}\\B{\\C(2)}\\V}"), "Box[Fraction(6,0)[Box[Box[C(2)]],Box[Box[C(1)]]]]");
}

// The same text is read in two slot orders, and the change falls between Mac 5.09 and Mac 5.10.
// The version number alone does not decide: Windows 8.42, the default creator, keeps the order of
// Mac 5.09 in EveryTemplateSubtype.
TEST_F(ConvertTest, BuildrelOrderDependsOnCreator) {
  const char* text = "\\T(52,0){\\B{\\C(a)}\\B{\\C(b)}\\V(23)}";
  // The slots in the order of the text, with no exchange.
  const char* a_on_top = "Box[Fraction(52,0)[Box[Box[C(a)]],Box[Box[C(b)]]]]";
  EXPECT_EQ(mathml_read(text, "Velmorant Pro Mac v5.09"), a_on_top);
  EXPECT_EQ(mathml_read(text, "Velmorant Pro Mac v5.10"), "Box[Fraction(52,0)[Box[Box[C(b)]],Box[Box[C(a)]]]]");
}

// Script templates fill the slots they lack with empty boxes. A body of blanks is enough for kind
// 21, while the wholly empty body of kind 22 in TemplateErrors is refused.
TEST_F(ConvertTest, ScriptBodiesShorterThanTheirKind) {
  // In the third row the character before the template becomes the base of the scripts. In the
  // last row a pre-script and a post-script template join in one node: one base and two slots for
  // each template make its five children.
  const struct {
    const char* content;
    const char* tree;
  } cases[] = {
      {"\\T(21){\\B{\\C(x)}\\B{\\C(a)}}", "Box[Script(21)[Box[Box[C(x)]],Box[Box[C(a)]],Box[]]]"},
      {"\\T(21){   }", "Box[Script(21)[Box[],Box[],Box[]]]"},
      {"\\C(x)\\T(15){\\B{\\C(1)}}", "Box[MultiScript(post15;)[Box[C(x)],Box[Box[C(1)]],Box[]]]"},
      {"\\T(18){}\\T(15){}", "Box[MultiScript(pre18;post15;)[Box[],Box[],Box[],Box[],Box[]]]"},
  };
  for (const auto& c : cases) EXPECT_EQ(mathml_read(c.content), c.tree) << c.content;
}

// A template's attributes come from a command in its body or from \T itself, and the readers do
// not agree on which. describe() shows no attributes, so this test walks to the node and looks at
// them.
TEST_F(ConvertTest, TemplateStyleComesFromTheLastCommand) {
  const struct {
    const char* content;
    // The modes differ in the third row: its \V has no style, and the MathML reader ends with mode
    // 0 where the LaTeX reader gives mode 1.
    uint8_t mathml_mode, latex_mode;
    // Looked at for the LaTeX reader alone. The 3 in the third row is the first item of \T[3,-2],
    // so there the style of \T reached the node.
    int32_t latex_nudge_x;
  } cases[] = {
      {"\\T(21){\\B{\\C(x)}\\B{\\C(a)}\\B{\\C(b)}}", 0, 0, 0},
      {"\\T(6,0){\\B{\\C(1)}\\B{\\C(2)}\\V[0,0,0,4](23)}", 1, 1, 0},
      {"\\T[3,-2](6,0){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}", 0, 1, 3},
      {"\\T(35){\\B{\\C(x)}\\L(84,0)\\V[0,0,0,4](1)#}", 0, 0, 0},  // tokens after the glyph: the last one styles
      {"\\T(57){\\B{\\C(x)}\\V(38,5)\\V[0,0,0,4](1)}", 1, 1, 0},
  };
  for (const auto& c : cases) {
    CMlVqf mathml(MathMLExportSettings{}, "", "", "");
    // Stops the test on a refused read, since the casts below rely on a complete tree.
    ASSERT_TRUE(mathml.ReadVqf(native_of("\\B{" + std::string(c.content) + "}"))) << c.content;
    // The first child is the outer box from \B, and the child of that is the template under test.
    const auto* node = static_cast<const CMlTemplate*>(mathml.GetRoot()->GetChild(0))->GetChild(0);
    EXPECT_EQ(node->Attribute().mode, c.mathml_mode) << c.content;
    CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
    ASSERT_TRUE(ltx.ReadVqf(native_of("\\B{" + std::string(c.content) + "}"))) << c.content;
    // The pointer is moved to the second reader's tree; from here on the checks no longer concern
    // the MathML node.
    node = static_cast<const CMlTemplate*>(ltx.GetRoot()->GetChild(0))->GetChild(0);
    EXPECT_EQ(node->Attribute().mode, c.latex_mode) << c.content;
    EXPECT_EQ(node->Attribute().nudge_x, c.latex_nudge_x) << c.content;
  }
}

// An error inside a slot fails the whole read, yet the part of the tree built up to that point
// stays in the reader.
TEST_F(ConvertTest, FailedSlotKeepsTheNodeRead) {
  EXPECT_EQ(mathml_read("\\T(37){\\B{\\C(x)}\\B{\\C()}\\B{\\C(n)}\\L(85,0)}"), "error 3 CMlVqf::ReadCharacter");
  // read_with gives only the error text after a refusal, so the content is read again with a
  // reader that this test can look into.
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  EXPECT_FALSE(reader.ReadVqf(native_of("\\B{\\T(37){\\B{\\C(x)}\\B{\\C()}\\B{\\C(n)}\\L(85,0)}}")));
  // The tree order is operand, upper, lower. The lower slot holds the box whose \C() failed, and
  // the upper one is bare because \C(n) was not reached. The glyph 85 is already in the node
  // although \L stands after the failing slot in the text.
  EXPECT_EQ(describe(reader.GetRoot()->GetChild(0)), "Box[Sum(37,85)[Box[Box[C(x)]],Box[],Box[Box[]]]]");
}

// --- matrices ---------------------------------------------------------------

struct matrix_read {
  // Code and location, such as "3 CMlVqf::ReadMatrix", without the word "error" that read_with
  // puts in front.
  std::string error;  // empty when read
  std::string tree;
  std::vector<std::string> formats;  // per cell "h,v,below,right", row by row
};

// Reads with the MathML reader and returns everything as text, so the result can be used after the
// reader is gone. On a refusal only the error is filled in.
matrix_read read_matrix(const std::string& content, const std::string& creator = "Velmorant Pro Win v8.42") {
  matrix_read result;
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  clear_conversion_reports();
  if (!reader.ReadVqf(native_of("\\B{" + content + "}", creator))) {
    result.error = std::to_string(CMlError::GetInstance().GetCode()) + " " + CMlError::GetInstance().GetLocation();
    return result;
  }
  const auto* box = static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0));
  result.tree = describe(box);
  // The cast gives null when the content begins with something other than a matrix; the tree is
  // then returned without formats.
  const auto* m = dynamic_cast<const CMlMatrix*>(box->GetChild(0));
  if (m == nullptr) return result;
  // Goes along the rows, although the tree lists its cells down the columns. The format of cell
  // (r, c) is therefore at r * columns + c: in a 3x3, cell (1,1) is entry 4.
  for (int32_t r = 0; r < m->GetRowCount(); ++r) {
    for (int32_t c = 0; c < m->GetColumnCount(); ++c) {
      const auto* f = m->GetCellFormat(r, c);
      result.formats.push_back(std::to_string(f->horizontal) + "," + std::to_string(f->vertical) + "," +
                               std::to_string(f->line_below) + "," + std::to_string(f->line_right));
    }
  }
  return result;
}

// The native text lists a matrix by columns: one \R with its two alignment items for each column,
// and in it one \B for each row.
std::string columns(int rows, int cols, const std::string& items = "2,1") {
  std::string text;
  for (int c = 0; c < cols; ++c) {
    text += "\\R(" + items + "){";
    // The letters run on down the columns, so a 2x2 has a and b in column 0, c and d in column 1.
    // After z they start again: the last cell of a 32x32 is number 1023, and 1023 % 26 = 9 gives
    // j.
    for (int r = 0; r < rows; ++r) text += "\\B{\\C(" + std::string(1, static_cast<char>('a' + (c * rows + r) % 26)) + ")}";
    text += "}";
  }
  return text;
}

// The rule commands go in front of the columns; MatrixRefusals shows that one between two columns
// is refused.
std::string matrix(int rows, int cols, const std::string& lines = "", const std::string& items = "2,1") {
  return "\\T(47," + std::to_string(rows) + "," + std::to_string(cols) + ",0,0){" + lines + columns(rows, cols, items) + "}";
}

// The two items of \R are horizontal and vertical alignment, or the reverse, depending on the
// creator. With the default items "2,1" the exchange shows as "1,2", and it begins at Mac 5.10 as
// in BuildrelOrderDependsOnCreator.
TEST_F(ConvertTest, MatrixAlignmentOrderDependsOnCreator) {
  const struct {
    const char* creator;
    const char* format;
  } cases[] = {
      {"Velmorant Pro Win v8.42", "2,1,0,0"},
      {"Velmorant Pro Mac v5.10", "1,2,0,0"},
      {"Velmorant Pro Mac v5.09", "2,1,0,0"},
  };
  for (const auto& c : cases) {
    matrix_read m = read_matrix(matrix(2, 2), c.creator);
    ASSERT_EQ(m.error, "") << c.creator;
    // The items belong to the column but are stored with each cell, so a 2x2 gives the same format
    // four times.
    EXPECT_EQ(m.formats, std::vector<std::string>(4, c.format)) << c.creator;
  }
  // cells are stored column by column
  EXPECT_EQ(read_matrix(matrix(2, 2)).tree, "Box[Matrix(2x2)[Box[Box[C(a)]],Box[Box[C(b)]],Box[Box[C(c)]],Box[Box[C(d)]]]]");
}

// Cuts the alignment off each format: "2,1,1,0" becomes "1,0". The fixed offset 4 holds only while
// both alignments have a single digit.
std::vector<std::string> flags_of(const matrix_read& m) {
  std::vector<std::string> flags;
  for (const auto& f : m.formats) flags.push_back(f.substr(4));
  return flags;
}

// Rules are kept as flags on the cells they touch: \HL sets the line below, \VL the line to the
// right.
TEST_F(ConvertTest, MatrixRuleSpans) {
  using v = std::vector<std::string>;
  const struct {
    // The second item picks the row or column, the third and fourth the first and last cell, both
    // included. \VL(22,1,1,2) thus marks column 1 in rows 1 and 2, which are entries 4 and 7.
    // Spans that fit no cell are passed over without an error, and a second record for the same
    // row does not widen the first.
    const char* lines;
    v flags;  // 3x3, row by row: "below,right"
  } cases[] = {
      {"\\HL(23,0,0,1)", {"1,0", "1,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"}},
      {"\\VL(22,1,1,2)", {"0,0", "0,0", "0,0", "0,0", "0,1", "0,0", "0,0", "0,1", "0,0"}},
      {"\\HL(23,1,2,0)", v(9, "0,0")},                               // first beyond last
      {"\\HL(23,0,0,0)\\HL(23,0,0,2)", {"1,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"}},  // first record wins
      {"\\HL(23,7,0,2)", v(9, "0,0")},                               // no such row
      {"\\HL(23,2,0,2,1)", {"0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "1,0", "1,0", "1,0"}},  // a fifth item
  };
  for (const auto& c : cases) {
    matrix_read m = read_matrix(matrix(3, 3, c.lines));
    ASSERT_EQ(m.error, "") << c.lines;
    EXPECT_EQ(flags_of(m), c.flags) << c.lines;
  }
}

// Fails if reading a matrix inside a cell clears or replaces the rules gathered for the matrix
// around it, or if those rules reach the inner one.
TEST_F(ConvertTest, NestedMatrixKeepsTheOuterRules) {
  // a 2x2 with a rule below row 0 in every column; cell (0,0) holds a 1x1 matrix without rules
  std::string inner = "\\T(47,1,1,0,0){\\R(1,0){\\B{\\C(z)}}}";
  std::string outer = "\\T(47,2,2,0,0){\\HL(23,0,0,1)\\R(1,0){\\B{" + inner + "}\\B{\\C(b)}}\\R(1,0){\\B{\\C(c)}\\B{\\C(d)}}}";
  matrix_read m = read_matrix(outer);
  ASSERT_EQ(m.error, "");
  // Row by row these are the cells (0,0), (0,1), (1,0) and (1,1): the rule is kept on the cell
  // with the nested matrix and on the one beside it, which is read later.
  EXPECT_EQ(flags_of(m), (std::vector<std::string>{"1,0", "1,0", "0,0", "0,0"}));
  // and the inner matrix has none of the outer rules
  std::string lined_inner = "\\T(47,2,2,0,0){\\HL(23,0,0,1)\\R(1,0){\\B{\\T(47,1,1,0,0){\\R(1,0){\\B{\\C(z)}}}}\\B{}}\\R(1,0){\\B{}\\B{}}}";
  // read_matrix returns only the formats of the outer matrix, so the inner one has to be reached
  // through the tree.
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{" + lined_inner + "}")));
  const auto* outer_node = static_cast<const CMlMatrix*>(static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0))->GetChild(0));
  const auto* cell = outer_node->GetCell(0, 0);
  // A cell is a slot: its child is the box of the \B, and the inner matrix stands in that box. The
  // cast gives null for another node, which the next line checks before the pointer is used.
  const auto* inner_node = dynamic_cast<const CMlMatrix*>(static_cast<const CMlTemplate*>(cell->GetChild(0))->GetChild(0));
  ASSERT_NE(inner_node, nullptr);
  // The inner cell has the same row and column number as a ruled outer cell, so an outer rule
  // applied to it would show as 1.
  EXPECT_EQ(inner_node->GetCellFormat(0, 0)->line_below, 0);
}

// The command items, the order of lines and columns, and the size are all checked, and the
// location tells where the check failed: a rule with three items fails in SetMatrixLine, the
// others in ReadMatrix.
TEST_F(ConvertTest, MatrixRefusals) {
  // Rows and columns are each refused at 33. With 1000000 of both the cell count would be 10^12,
  // which does not fit in 32 bits; that row expects an error and no attempt to build the cells.
  const struct {
    // A string rather than a pointer, since several contents are put together at run time and the
    // table must own them.
    std::string content;
    const char* error;
  } cases[] = {
      {matrix(3, 3, "\\HL(23,0,0)"), "3 SetMatrixLine"},
      {"\\T(47,1,2,0,0){\\R(1,0){\\B{}}\\HL(23,0,0,1)\\R(1,0){\\B{}}}", "3 CMlVqf::ReadMatrix"},  // a line between columns
      {"\\T(47,1,2,0,0){\\HL(23,0,0,1)\\R(1,0){\\B{}}}", "3 CMlVqf::ReadMatrix"},  // lines fill the count, columns do not
      {"\\T(47,2,1,0,0){\\R(1,0){\\B{}}}", "3 CMlVqf::ReadMatrix"},                // fewer cells than rows
      {"\\T(47,1,1,0,0){\\R(1){\\B{}}}", "3 CMlVqf::ReadMatrix"},                  // one alignment item
      {"\\T(47,1,-1,0,0){\\R(1,0){\\B{}}}", "3 CMlVqf::ReadMatrix"},
      {"\\T(47,-1,1,0,0){\\R(1,0){}}", "3 CMlVqf::ReadMatrix"},
      {"\\T(47,33,1,0,0){" + columns(33, 1) + "}", "3 CMlVqf::ReadMatrix"},
      {"\\T(47,1,33,0,0){" + columns(1, 33) + "}", "3 CMlVqf::ReadMatrix"},
      {"\\T(47,1000000,1000000,0,0){}", "3 CMlVqf::ReadMatrix"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_matrix(c.content).error, c.error) << c.content;
  // the editor's limit is accepted, extra cells are not read, no rows is no error
  EXPECT_EQ(read_matrix(matrix(32, 32)).formats.size(), 1024u);
  // The count in \T decides, not the number of \B: the second cell of the column is left out
  // without an error.
  EXPECT_EQ(read_matrix("\\T(47,1,1,0,0){\\R(1,0){\\B{\\C(a)}\\B{\\C(b)}}}").tree, "Box[Matrix(1x1)[Box[Box[C(a)]]]]");
  // With no rows the two columns must still be present, but they hold no cells.
  EXPECT_EQ(read_matrix("\\T(47,0,2,0,0){\\R(1,0){}\\R(1,0){}}").tree, "Box[Matrix(0x2)[]]");
  EXPECT_EQ(read_matrix("\\T(47,0,0,0,0){}").tree, "Box[Matrix(0x0)[]]");
}

}  // namespace
