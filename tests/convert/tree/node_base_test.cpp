// The node base and the template: style records, default writers, the shared
// output helpers and the native attribute block.
#include <gtest/gtest.h>

#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/markup_document.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// Mode 1 makes the record count as the node's own style; with mode 0 the node inherits. For size
// and style, -1 means not set. Everything else keeps its default, and tests set it afterwards.
CMlAttribute styled(uint32_t color, double size, int32_t style) {
  CMlAttribute a;
  a.mode = 1;
  a.color = color;
  a.size = size;
  a.style = style;
  return a;
}

TEST(CMlAttribute, SameStyleAndMatches) {
  CMlAttribute a = styled(0, 12, 4);
  a.font_name = "Times";
  CMlAttribute b = a;
  b.nudge_x = 30;
  b.mode = 0;
  EXPECT_TRUE(a.IsSameStyle(b));  // mode and nudges are not compared
  // An unset style agrees with any style. Once it is set to 0, italic (4) against plain differs,
  // until the font name ending in " Italic" makes up for the missing italic bit. A different
  // colour is never made up for.
  b.style = -1;
  EXPECT_TRUE(a.IsSameStyle(b));
  b.style = 0;
  EXPECT_FALSE(a.IsSameStyle(b));
  b.font_name = "Times Italic";
  EXPECT_TRUE(a.IsSameStyle(b));  // italic against its plain "... Italic" face
  b.color = 1;
  EXPECT_FALSE(a.IsSameStyle(b));

  // MatchesStyle works as a pattern: size -1 and style -1 in the record it is called on accept any
  // value of the other, here 12 and 2. A variant that is set, or a real size such as 10 against
  // 12, has to agree.
  CMlAttribute c = styled(0, -1, -1);
  EXPECT_TRUE(c.MatchesStyle(styled(0, 12, 2)));
  c.variant = 34;
  EXPECT_FALSE(c.MatchesStyle(styled(0, 12, 2)));
  EXPECT_FALSE(styled(0, 10, -1).MatchesStyle(styled(0, 12, 2)));
}

TEST_F(ConvertTest, TemplateDefaultsNativeAndMathML) {
  tree t;
  EXPECT_EQ(t.root.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\B{}\n}\n");
  EXPECT_EQ(mathml_body(t.root, mathml_settings()), "<mspace/>");  // an empty box
  chars(t.box, "x");
  EXPECT_EQ(t.root.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\B{\\C(x)}\n}\n");
  t.root.AddChild(new CMlBox());  // two children: wrapped
  EXPECT_EQ(t.root.GenerateVqf(windows_842()), "\\CONTENT\n{\n\\B{\\B{\\C(x)}\\B{}}\n}\n");

  // An equation without children still writes the frame, with an empty line between the braces.
  CMlTopEquation empty;
  EXPECT_EQ(empty.GenerateVqf(windows_842()), "\\CONTENT\n{\n\n}\n");
  CMlFraction fraction(6, -1);  // a template with one box child writes it bare
  chars(fraction.GetNumerator(), "a");
  CMlBox holder;
  // AddChild returns the child it was given, so the second call puts the character into the inner
  // box. A box whose only child is a box is written as one \B{}, not as two nested ones.
  holder.AddChild(new CMlBox())->AddChild(new CMlCharacter("q", 0, 0));
  EXPECT_EQ(holder.GenerateVqf(windows_842()), "\\B{\\C(q)}");
}

TEST_F(ConvertTest, RowGroupingInMathML) {
  tree t;
  chars(t.box, "x");
  chars(t.box, "+");
  markup_document doc;
  ASSERT_TRUE(doc.CreateByRoot("r", ""));
  markup_element r = doc.GetRootElement();
  // The three calls append to the same element, so the text below holds their results in order.
  // The third argument chooses content position and the fourth asks for the grouping mrow: 0,1
  // gives the mrow, 0,0 the bare items, and 1,1 the mrow inside ci.
  ASSERT_TRUE(t.box->GenerateMathML(doc, r, 0, 1, mathml_settings()));
  ASSERT_TRUE(t.box->GenerateMathML(doc, r, 0, 0, mathml_settings()));
  ASSERT_TRUE(t.box->GenerateMathML(doc, r, 1, 1, mathml_settings()));
  // In content position a row is presentation held by an identifier (an
  // "apply" without an operator would be invalid content markup).
  EXPECT_EQ(doc.GetXML(0), "<r><mrow><mi>x</mi><mo>+</mo></mrow><mi>x</mi><mo>+</mo>"
                           "<ci><mrow><mi>x</mi><mo>+</mo></mrow></ci></r>");
}

TEST(CMlBaseHelpers, TextShaping) {
  EXPECT_EQ(CMlBase::TrimBlanks("  ab  "), "ab");
  EXPECT_EQ(CMlBase::TrimBlanks("   "), "");
  // Only the first and last characters are looked at, not whether they belong together, so a
  // caller has to know that they enclose the whole text. Blanks just inside go too, and a lone "("
  // is too short to strip.
  EXPECT_EQ(CMlBase::StripOuterParentheses("(a)+(b)"), "a)+(b");
  EXPECT_EQ(CMlBase::StripOuterParentheses("( x )"), "x");
  EXPECT_EQ(CMlBase::StripOuterParentheses("("), "(");
  // A single character needs no parentheses to stay one operand; from two characters on they are
  // added.
  EXPECT_EQ(CMlBase::Parenthesize("a"), "a");
  EXPECT_EQ(CMlBase::Parenthesize("ab"), "(ab)");
  EXPECT_EQ(CMlBase::WrapArgument("x", 1), "{x}");
  EXPECT_EQ(CMlBase::WrapArgument("x", 2), "[x]");
  // Kind 0 drops the argument itself, not only its braces.
  EXPECT_EQ(CMlBase::WrapArgument("x", 0), "");
  EXPECT_EQ(CMlBase::GetPackageAdvice(0x31), "  Please use AMS-Latex,txfonts,pxfonts.");
  EXPECT_EQ(CMlBase::GetPackageAdvice(0x2), "  Please use .");  // the colour bit has no name
  EXPECT_EQ(CMlBase::GetPackageAdvice(0), "");
  // The comment ends with the line break it is given, because a LaTeX comment runs to the end of
  // its line and would otherwise swallow the text after it.
  EXPECT_EQ(CMlBase::MakeLatexComment("item", "msg", "\r\n"), "%item:msg\r\n");
  // The factor is the number of units in one em, which is how a nudge of 330 becomes 1.5em in the
  // LaTeX tests below. An unknown unit gives 1 and so leaves a number as it is.
  EXPECT_EQ(get_size_unit_factor("em"), 220);
  EXPECT_EQ(get_size_unit_factor("cm"), 0.0028);
  EXPECT_EQ(get_size_unit_factor("furlong"), 1);
}

TEST(CMlBaseHelpers, SpeechWords) {
  SpeechExportSettings dash = speech_settings();
  dash.MathSpeechDashBetween = 1;
  SpeechExportSettings plain = speech_settings();
  // The last argument is a set of bits: 1 adds a blank before, 2 a blank after, 3 both, 0 neither.
  // The dash setting replaces the blanks inside the phrase only, so words on either side stay
  // apart.
  EXPECT_EQ(CMlBase::SpaceSpeechWord("end fraction", plain, 1), " end fraction");
  EXPECT_EQ(CMlBase::SpaceSpeechWord("end fraction", dash, 3), " end-fraction ");
  EXPECT_EQ(CMlBase::SpaceSpeechWord("over", plain, 2), "over ");
  EXPECT_EQ(CMlBase::SpaceSpeechWord("a b", dash, 0), "a-b");
  EXPECT_EQ(CMlBase::GetSpeechJoiner(dash), "-");
  EXPECT_EQ(CMlBase::GetSpeechJoiner(plain), " ");
}

TEST_F(ConvertTest, StyleTextsAndInheritance) {
  tree t;
  CMlCharacter* c = t.add(new CMlCharacter("x", 0, 0));
  c->Attribute() = styled(0xFF8000, 14, 6);
  EXPECT_EQ(c->GetColorText(), "#ff8000");
  EXPECT_EQ(c->GetSizeText(), "14.0pt");
  EXPECT_EQ(c->GetVariantText(), "bold-italic");
  c->Attribute().size_unit = "%";
  EXPECT_EQ(c->GetSizeText(), "14.0%");
  // The text kept from the last call is the text of its size and unit only.
  c->Attribute().size = 10;
  EXPECT_EQ(c->GetSizeText(), "10.0%");
  c->Attribute().size_unit.clear();
  EXPECT_EQ(c->GetSizeText(), "10.0pt");
  c->Attribute().size = 0.0;
  EXPECT_EQ(c->GetSizeText(), "0.0pt");
  // Negative zero compares equal to zero, yet its text differs. A kept text that was looked up
  // with == alone would return "0.0pt" here from the call before.
  c->Attribute().size = -0.0;
  EXPECT_EQ(c->GetSizeText(), "-0.0pt");
  c->Attribute().size = 10;  // kept from before the last call
  c->Attribute().size_unit = "%";
  EXPECT_EQ(c->GetSizeText(), "10.0%");
  c->Attribute().size = 14;
  c->Attribute().size_unit = "%";
  c->Attribute().style = -1;
  EXPECT_EQ(c->GetVariantText(), "");  // unset is no style
  // The box between has no style of its own, so the search goes on up to the root, whose size is
  // 12.
  EXPECT_EQ(c->GetInheritedAttribute().size, 12);  // the box inherits: the root decides

  bool color = false, size = false, style = false;
  c->CompareWithInherited(color, size, style, false);
  EXPECT_TRUE(color);
  EXPECT_TRUE(size);
  EXPECT_TRUE(style);
  // With mode 0 the node takes over the inherited style, so nothing can differ. The three flags
  // are still true from the call before, which shows that the call writes false into them and
  // doesn't just leave them alone.
  c->Attribute().mode = 0;
  c->CompareWithInherited(color, size, style, false);
  EXPECT_FALSE(color || size || style);

  // A node without any styled ancestor compares with a default record.
  CMlCharacter orphan("y", 0, 0);
  orphan.Attribute() = styled(0, -1, -1);
  EXPECT_EQ(orphan.GetInheritedAttribute().size, -1);
  orphan.CompareWithInherited(color, size, style, true);
  EXPECT_FALSE(color || size || style);
}

TEST_F(ConvertTest, MathMLStyleWrapper) {
  const struct {
    uint32_t color;
    double size;
    std::string unit;
    int32_t style;
    const char* mathml;
  } cases[] = {
      {0xFF0000, -1, "", 0, "<mstyle mathcolor=\"#ff0000\"><mfrac><mi>a</mi><mi>b</mi></mfrac></mstyle>"},
      {0, 14, "", 0, "<mstyle mathsize=\"14.0pt\"><mfrac><mi>a</mi><mi>b</mi></mfrac></mstyle>"},
      {0, 50, "%", 0, "<mstyle><mfrac><mi>a</mi><mi>b</mi></mfrac></mstyle>"},  // percent sizes are not written
      {0, -1, "", 2, "<mfrac><mi>a</mi><mi>b</mi></mfrac>"},  // a style alone writes no mstyle
  };
  for (const auto& c : cases) {
    tree t;
    CMlFraction* f = t.add(new CMlFraction(6, -1));
    f->Attribute() = styled(c.color, c.size, c.style);
    // The line above replaces the whole record, the unit included, so the unit has to be set after
    // it.
    f->Attribute().size_unit = c.unit;
    chars(f->GetNumerator(), "a");
    chars(f->GetDenominator(), "b");
    EXPECT_EQ(mathml_body(t.root, mathml_settings()), c.mathml);
  }
}

TEST_F(ConvertTest, NativeAttributeBlocks) {
  // The block has ten fields. The values below show where they go: nudges in 1 and 2, variant in
  // 4, font index in 6, size in 7, style in 8, colour index in 9, and the Mac mark in 10.
  auto block = [](const CMlAttribute& a, const ImportSettings& s, int field_set, bool size) {
    CMlCharacter c("x", 0, 0);
    c.Attribute() = a;
    return c.GenerateVqfAttribute(s, field_set, size);
  };
  CMlAttribute neutral;
  neutral.mode = 1;
  neutral.style = 1;
  EXPECT_EQ(block(neutral, windows_842(), 0, true), "");
  CMlAttribute inherits;
  EXPECT_EQ(block(inherits, windows_842(), 0, true), "");
  // Up to version 569 a Mac file carries its mark even when the node has nothing else to write;
  // from 570 on the block is left out. The pair of checks holds that boundary.
  EXPECT_EQ(block(inherits, mac(569), 0, true), "[,,,,,,,,,1]");
  EXPECT_EQ(block(inherits, mac(570), 0, true), "");

  CMlAttribute red = styled(0xFF0000, 14, 4);
  red.color_index = 128;
  red.nudge_x = 22;
  red.nudge_y = -44;
  red.font_index = 2;
  EXPECT_EQ(block(red, windows_842(), 0, true), "[22,-44,,,,2,14,4,128,]");
  // The last argument only empties the size field; the commas stay, since readers find a field by
  // its position.
  EXPECT_EQ(block(red, windows_842(), 0, false), "[22,-44,,,,2,,4,128,]");
  EXPECT_EQ(block(red, windows_842(), 1, true), "[,,,,,2,14,4,128,]");  // no nudges in field set 1
  EXPECT_EQ(block(red, windows_842(), 2, true), "[22,-44,,,,,,,128,]");
  EXPECT_EQ(block(red, mac(842), 0, true), "[22,-44,,,,2,14,4,128,1]");
  ImportSettings old = windows_842();
  old.CreatorVersion = 369;
  EXPECT_EQ(block(red, old, 0, true), "[,,,,,2,14,4,128,]");  // too old for nudges
  red.variant = 33;
  EXPECT_EQ(block(red, windows_842(), 0, true), "[22,-44,,33,,,14,4,128,]");  // no font with a special alphabet
  red.style = 0;
  EXPECT_EQ(block(red, windows_842(), 0, true), "[22,-44,,33,,,14,0,,]");

  CMlAttribute plain = styled(0, -1, -1);
  CMlCharacter c("x", 0, 0);
  // The static form writes the record it is given as it stands: unset size and style come out as
  // -1 instead of being left empty.
  EXPECT_EQ(CMlBase::GenerateVqfAttributeFor(windows_842(), plain, 0, true), "[,,,,,,-1,-1,0,]");
  EXPECT_EQ(c.GenerateVqfTemplateAttribute(windows_842()), "");
}

TEST_F(ConvertTest, LatexStyleWrapper) {
  // Colour parts are written as fractions of 255: 0xFF8000 gives 255/255 = 1, 128/255 = 0.501961
  // and 0. Nudges are divided by 220, so 330 is 1.5em and 110 is 0.5ex, and a positive nudge_y
  // lowers the text. Italic on a lone letter adds nothing, because math mode already slants it,
  // while \alpha needs \mathit.
  const struct {
    uint32_t color;
    double size;
    int32_t style, variant, nudge_x, nudge_y;
    int mode;
    uint32_t packages;
    const char* text;
    const char* latex;
  } cases[] = {
      {0xFF8000, -1, 0, -1, 0, 0, 0, 0x2, "x", "{\\color[rgb]{1,0.501961,0}{x}}"},
      {0xFF8000, -1, 0, -1, 0, 0, 0, 0x0, "x", "x"},  // colour needs its package
      {0, -1, 2, -1, 0, 0, 0, 0, "x", "\\mathbf{x}"},
      {0, -1, 6, -1, 0, 0, 0, 0, "x", "\\mbox{\\boldmath $x$}"},
      {0, -1, 6, -1, 0, 0, 2, 0, "x", "\\mathit{x}"},
      {0, -1, 4, -1, 0, 0, 0, 0, "\\alpha", "\\mathit{\\alpha}"},
      {0, -1, 4, -1, 0, 0, 0, 0, "x", "x"},
      {0, -1, 0, 2, 0, 0, 0, 0, "sin", "\\mathrm{sin}"},
      {0, -1, 0, 33, 0, 0, 0, 0x1, "R", "\\mathbb{R}"},
      {0, -1, 0, 34, 0, 0, 0, 0, "L", "\\mathcal{L}"},
      {0, -1, 0, 36, 0, 0, 2, 0, "x", "\\mathsf{x}"},
      {0, 20, 0, -1, 0, 0, 0, 0, "x", "\\mbox{\\LARGE $x$}"},
      {0, 6, 0, -1, 0, 0, 2, 0, "x", "{\\scriptscriptstyle x}"},
      {0, -1, 0, -1, 0, 110, 0, 0, "x", "\\lower0.5ex\\hbox{$x$}"},
      {0, -1, 0, -1, 0, -110, 1, 0, "x", "\\raise0.5ex\\hbox{$x$}"},
      {0, -1, 0, -1, 330, 0, 0, 0, "x", "\\kern1.5emx"},
      {0, -1, 0, -1, 330, 110, 2, 0, "x", "x"},  // no nudges in MediaWiki
  };
  for (const auto& c : cases) {
    tree t;
    CMlCharacter* node = t.add(new CMlCharacter("x", 0, 0));
    node->Attribute() = styled(c.color, c.size, c.style);
    node->Attribute().variant = c.variant;
    node->Attribute().nudge_x = c.nudge_x;
    node->Attribute().nudge_y = c.nudge_y;
    // The text comes from the table, not from the node, whose own character is always x; the node
    // supplies only the style.
    EXPECT_EQ(node->ApplyLatexStyle(c.text, latex_settings(c.mode, c.packages)), c.latex) << c.latex;
    if (c.mode != 2) latex_of(t.root, latex_settings(c.mode, c.packages));
  }
}

TEST_F(ConvertTest, LatexStyleWarnsForUnsupportedAlphabets) {
  tree t;
  CMlCharacter* node = t.add(new CMlCharacter("R", 0, 0));
  node->Attribute() = styled(0, -1, 0);
  node->Attribute().variant = 33;
  LatexExportSettings s = latex_settings(0, 0);
  s.LaTeXExpWarningComment = 1;
  // Without a package for the alphabet the letter falls back to \mathrm, and the advice follows as
  // a LaTeX comment closed by a line break.
  EXPECT_EQ(node->ApplyLatexStyle("R", s),
            "\\mathrm{R}%For better output:The style is not supported  Please use AMS-Latex,txfonts,pxfonts.\n");
  EXPECT_EQ(warnings(), "For better output : The style is not supported  Please use AMS-Latex,txfonts,pxfonts.\n");
}

TEST_F(ConvertTest, ScriptSizesReachOnlyUnsizedStyledNodes) {
  CMlCharacter styled_node("x", 0, 0);
  styled_node.Attribute() = styled(0, -1, 0);
  CMlCharacter sized("y", 0, 0);
  sized.Attribute() = styled(0, 9, 0);
  CMlCharacter inherits("z", 0, 0);
  for (int level : {1, 2, 3}) {
    int32_t l = level;
    // Level 2 stores 50 in the node, which would then count as sized and keep 50 at level 3.
    // Resetting it lets each level start from an unsized node: 1 leaves -1, 2 gives 50 and 3 gives
    // 35.
    styled_node.Attribute().size = -1;
    styled_node.PropagateScriptSize(l, 50, "%", 35, "%");
    EXPECT_EQ(styled_node.Attribute().size, level == 1 ? -1 : level == 2 ? 50 : 35) << level;
    sized.PropagateScriptSize(l, 50, "%", 35, "%");
    inherits.PropagateScriptSize(l, 50, "%", 35, "%");
  }
  EXPECT_EQ(sized.Attribute().size, 9);
  EXPECT_EQ(inherits.Attribute().size, -1);
}

TEST_F(ConvertTest, ColourAndDefaultStylePropagation) {
  tree t;
  CMlCharacter* c = t.add(new CMlCharacter("x", 0, 0));
  // With 0 as the last argument a node that inherits is left alone. With 1 it gets a record of its
  // own: mode becomes 1 and the colour is stored, but the style stays unset until DefaultFontStyle
  // makes it 0.
  t.root.PropagateColor(0x00FF00, 5, 0);
  EXPECT_EQ(c->Attribute().mode, 0);
  t.root.PropagateColor(0x00FF00, 5, 1);
  EXPECT_EQ(c->Attribute().color, 0x00FF00u);
  EXPECT_EQ(c->Attribute().color_index, 5);
  EXPECT_EQ(c->Attribute().mode, 1);
  EXPECT_EQ(c->Attribute().style, -1);
  t.root.DefaultFontStyle();
  EXPECT_EQ(c->Attribute().style, 0);
}

TEST_F(ConvertTest, SpeechRowJoinsRuns) {
  // Digits and letters are joined by separate settings: whole numbers turn 1 and 2 into 12, and
  // reading by word turns x and y into xy. A blank still separates the number from the letters.
  const struct {
    int16_t by_word, whole_number;
    const char* speech;
  } cases[] = {{0, 1, "12 x y"}, {0, 0, "1 2 x y"}, {1, 0, "1 2 xy"}};
  for (const auto& c : cases) {
    tree t;
    for (const char* run : {"1", "2", "x", "y"}) chars(t.box, run);
    SpeechExportSettings s = speech_settings();
    s.MathSpeechReadByWord = c.by_word;
    s.MathSpeechReadByWholeNumber = c.whole_number;
    EXPECT_EQ(t.root.GenerateMathSpeech(s), c.speech);
  }
}

TEST_F(ConvertTest, ChildAccessAndRemoval) {
  CMlBox box;
  EXPECT_EQ(box.RemoveLastChild(), nullptr);
  CMlCharacter* a = box.AddChild(new CMlCharacter("a", 0, 0));
  box.AddChild(new CMlSpace(3));
  EXPECT_EQ(box.GetChild(0), a);
  EXPECT_EQ(box.GetChild(2), nullptr);
  EXPECT_EQ(box.GetChild(-1), nullptr);
  EXPECT_TRUE(box.HasChildOfKind(cml_space));
  EXPECT_TRUE(a->ParentHasChildOfKind(cml_space));
  EXPECT_EQ(a->GetParent(), &box);
  // A removed child belongs to the caller, so it is put into a unique_ptr at once.
  std::unique_ptr<CMlBase> last(box.RemoveLastChild());
  EXPECT_EQ(box.GetChildCount(), 1);
  // Here the child is taken over while the box still lists it. ClearChildren must then forget its
  // children without deleting them, and must run before the end of the test, or the character
  // would be deleted twice.
  std::unique_ptr<CMlBase> first(box.GetChild(0));
  box.ClearChildren();
  EXPECT_EQ(box.GetChildCount(), 0);
}

}  // namespace
