// The content scanner and the element readers.
#include <gtest/gtest.h>

#include "convert/native/CMlVqf.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// The tree of a content text read by a reader class; "error N location" when refused.
template <class Reader>
std::string tree_of(Reader& reader, const std::string& content, const std::string& creator = "Velmorant Pro Win v8.42") {
  // The error and warning reports are singletons shared by every read, so they are emptied first.
  // Only then do the code and location below, and the text a test later takes from warnings(),
  // belong to this read alone.
  clear_conversion_reports();
  if (!reader.ReadVqf(native_of(content, creator))) {
    // A refusal comes back as text in the same form as a tree, so one table can hold both accepted
    // and refused contents.
    return "error " + std::to_string(CMlError::GetInstance().GetCode()) + " " + CMlError::GetInstance().GetLocation();
  }
  // The root's first child is the element the content text begins with, a box for \B or lines for
  // \M. It is described while the reader is still alive, and the caller gets a plain string.
  return describe(reader.GetRoot()->GetChild(0));
}

// The reader has default settings and ends with the call. A test that needs other settings builds
// its own reader and hands it to tree_of.
std::string mathml_tree(const std::string& content) {
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  return tree_of(reader, content);
}

std::string latex_tree(const std::string& content) {
  CMlVqfLtx reader(LatexExportSettings{}, "", "", "");
  return tree_of(reader, content);
}

// The casts are unchecked: the content must be a box or another template with at least one child.
// For "\B{\C(x)}" this is the x inside the box, and the tests look at it while its reader is in
// scope.
const CMlBase* first_leaf(vqf_reader& reader) {
  return static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0))->GetChild(0);
}

TEST_F(ConvertTest, ContentCommands) {
  // Each row is one rule of the scanner. A run splits into single letters and digits but keeps a
  // function name whole, and only an escaped comma survives: "a,b" reads as C(ab). Double-byte
  // text is cut in twos with an odd last byte alone, so "abcde" gives ab, cd, e. In new rows, a
  // C++ hex escape swallows every hex digit after it, so \x01 must not be directly followed by a
  // letter from a to f or a digit.
  const struct {
    const char* content;
    const char* tree;
  } cases[] = {
      {"\\B{}", "Box[]"},
      {"\\B{ ab 12 }", "Box[]"},
      {"\\B{\\C(x)\\S(57)\\u(65601)\\SP(3,9)\\W(abcde)}", "Box[C(x),S(57),U(65601),SP(3),C(ab),C(cd),C(e)]"},
      {"\\B{\\C(x2)\\C(sin)\\C(\\,)\\C(a,b)}", "Box[C(x),C(2),C(sin),C(,),C(ab)]"},
      {"\\B{\\C(,)\\W()}", "Box[]"},
      // the editor's dashes: a byte below 5 and the next byte are one special code
      {"\\B{\\C(a\x01-b)}", "Box[C(a),U(8210),C(b)]"},
      {"\\B{\\C(\x01\xd0\x01\xd1)}", "Box[U(8211),U(8212)]"},
      {"\\B{\\C(x\x02y)}", "Box[C(x)]"},  // a special code without a character of its own
      {"\\B{\\C(a\x02yb)}", "Box[C(ab)]"},  // ... parts no run
      {"\\B{\\C(x\x01)}", "Box[C(x),C(\x01)]"},  // a last lone byte stays as it is
      // double-byte characters are cut into pairs after their escapes are removed
      {"\\B{\\W(a\\}bc)}", "Box[C(a}),C(bc)]"},
      {"\\B{#|\\B{\\C(y)}}", "Box[Box[C(y)]]"},
      {"\\B{\\C(x)\\V(23)\\L(450,1)}", "Box[C(x)]"},  // unsupported on their own: warnings
      {"\\B{\\S()}", "error 3 CMlVqf::ReadSymbol"},
      {"\\B{\\C()}", "error 3 CMlVqf::ReadCharacter"},
      {"\\B{\\u()}", "error 3 CMlVqf::ReadUnicode"},
      {"\\B{\\SP()}", "error 3 CMlVqf::ReadSpace"},
      {"\\B{\\T{\\B{}}}", "error 3 CMlVqf::ReadContent"},
  };
  for (const auto& c : cases) EXPECT_EQ(mathml_tree(c.content), c.tree) << c.content;
  // The same empty symbol gives the same code in the LaTeX reader, but the location names that
  // reader's own class.
  EXPECT_EQ(latex_tree("\\B{\\S()}"), "error 3 CMlVqfLtx::ReadSymbol");
}

TEST_F(ConvertTest, UnsupportedCommandsWarnAndMayLeaveComments) {
  EXPECT_EQ(mathml_tree("\\B{\\LS(1,2,3)\\C(x)}"), "Box[C(x)]");
  // The whole warning text is compared, so a second warning, or one left from an earlier read,
  // would fail here.
  EXPECT_EQ(warnings(), "The VQF command is not supported. Ignored. : \\LS\n");
  MathMLExportSettings commented;
  // With this switch on, the ignored command leaves a comment node, shown as "#", in its place
  // among the children. The LaTeX reader below runs on its default settings and leaves none.
  commented.MathExpWarningComment = 1;
  CMlVqf reader(commented, "", "", "");
  EXPECT_EQ(tree_of(reader, "\\B{\\HF\\C(x)}"), "Box[#,C(x)]");
  CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
  EXPECT_EQ(tree_of(ltx, "\\B{\\HF\\C(x)}"), "Box[C(x)]");
}

TEST_F(ConvertTest, StrutKindsReachTheNextLeaf) {
  const struct {
    const char* content;
    // The token spacing expected on the leaf after the strut; -1 means that no leaf took part, as
    // in the row with a strut alone.
    int32_t spacing;
  } cases[] = {
      {"\\B{\\MS\\C(x)}", 1},       {"\\B{\\MSA\\C(x)}", 2},          {"\\B{\\MSD\\S(1)}", 3},
      {"\\B{\\MSH(4)\\u(65)}", 5},  {"\\B{\\MSH(7)\\C(x)}", 0},       {"\\B{\\MS\\B{}\\C(x)}", 1},
      {"\\B{\\MS\\W(ab)\\C(x)}", 1}, {"\\B{\\MSA}", -1},
  };
  for (const auto& c : cases) {
    CMlVqf reader(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(reader.ReadVqf(native_of(c.content))) << c.content;
    const auto* box = static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0));
    int32_t spacing = -1;
    // The loop does not stop at the first hit, so the last fitting leaf decides. Empty boxes and
    // \W characters are passed over: in "\MS\W(ab)\C(x)" the word flag rules out ab, and x is
    // found with the strut's 1.
    for (int i = 0; i < box->GetChildCount(); ++i) {
      const CMlBase* child = box->GetChild(i);
      if (auto* ch = dynamic_cast<const CMlCharacter*>(child); ch && ch->GetWordFlag() == 0) spacing = ch->GetTokenSpacing();
      if (auto* s = dynamic_cast<const CMlSymbol*>(child)) spacing = s->GetTokenSpacing();
      // A Unicode leaf is recorded as 5 by its type alone; its spacing is not read from the node.
      if (dynamic_cast<const CMlUnicode*>(child)) spacing = 5;
    }
    EXPECT_EQ(spacing, c.spacing) << c.content;
  }
}

TEST_F(ConvertTest, ScriptTemplatesGatherAroundTheirBase) {
  // The first child is the base, and each script template then adds two boxes, lower before upper,
  // with an empty box for a missing one. So 19 around A fills k and an empty box, and 17 adds an
  // empty box and n. Leading scripts (18 to 20) wait for the next leaf, while trailing ones (15 to
  // 17) take what stands before them or an empty base, never the leaf that follows.
  const struct {
    const char* content;
    const char* tree;
  } cases[] = {
      {"\\B{\\C(x)\\T(15){\\B{\\C(1)}\\B{\\C(2)}}}", "Box[MultiScript(post15;)[Box[C(x)],Box[Box[C(1)]],Box[Box[C(2)]]]]"},
      {"\\B{\\T(19){\\B{\\C(k)}}\\C(A)\\T(17){\\B{\\C(n)}}}",
       "Box[MultiScript(pre19;post17;)[Box[C(A)],Box[Box[C(k)]],Box[],Box[],Box[Box[C(n)]]]]"},
      {"\\B{\\T(20){\\B{\\C(p)}}\\T(20){\\B{\\C(q)}}\\C(Z)}",
       "Box[MultiScript(pre20;pre20;)[Box[C(Z)],Box[],Box[Box[C(p)]],Box[],Box[Box[C(q)]]]]"},
      {"\\B{\\T(18){\\B{\\C(a)}\\B{\\C(b)}}\\T(16){\\B{\\C(i)}}}",
       "Box[MultiScript(pre18;post16;)[Box[],Box[Box[C(a)]],Box[Box[C(b)]],Box[Box[C(i)]],Box[]]]"},
      // Scripts with nothing before them stand on an empty base ("{}^{14}_{6}C").
      {"\\B{\\T(17){\\B{\\C(n)}}}", "Box[MultiScript(post17;)[Box[],Box[],Box[Box[C(n)]]]]"},
      {"\\B{\\T(17){\\B{\\C(n)}}\\T(16){\\B{\\C(i)}}}",
       "Box[MultiScript(post17;post16;)[Box[],Box[],Box[Box[C(n)]],Box[Box[C(i)]],Box[]]]"},
      {"\\B{\\T(15){\\B{\\C(6)}\\B{\\C(14)}}\\C(C)}",
       "Box[MultiScript(post15;)[Box[],Box[Box[C(6)]],Box[Box[C(14)]]],C(C)]"},
      {"\\B{\\C(x)\\T(15){\\B{\\C(1)}}}", "Box[MultiScript(post15;)[Box[C(x)],Box[Box[C(1)]],Box[]]]"},
  };
  for (const auto& c : cases) EXPECT_EQ(mathml_tree(c.content), c.tree) << c.content;
}

TEST_F(ConvertTest, AlignmentMarksMarkTheirPile) {
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  // One mark in one line is enough to flag the whole pile. The same reader is used for all four
  // texts, so the pile is fetched again after each read.
  ASSERT_TRUE(reader.ReadVqf(native_of("\\M(0,0){\\B{\\C(x)&\\C(=1)}\\B{\\C(y)}}")));
  const auto* pile = static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0));
  EXPECT_EQ(pile->GetAlignmentFlag(), 1);
  ASSERT_TRUE(reader.ReadVqf(native_of("\\M(0,0){\\B{\\T(6){\\B{\\C(x)&}\\B{\\C(y)}\\V(23)}}}")));
  pile = static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0));
  EXPECT_EQ(pile->GetAlignmentFlag(), 1);  // the climb passes the fraction up to the line
  // Without a mark the flag is 0, which also shows that nothing carries over from the two marked
  // texts read before.
  ASSERT_TRUE(reader.ReadVqf(native_of("\\M(0,0){\\B{\\C(x)}\\B{\\C(y)}}")));
  pile = static_cast<const CMlTemplate*>(reader.GetRoot()->GetChild(0));
  EXPECT_EQ(pile->GetAlignmentFlag(), 0);
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{\\C(x)&\\C(y)}")));  // no pile: nothing to mark
  EXPECT_EQ(describe(reader.GetRoot()->GetChild(0)), "Box[C(x),&,C(y)]");
}

TEST_F(ConvertTest, CharacterStyles) {
  const struct {
    const char* content;
    // The two readers may differ on the same text: style number 6 gives 0 in the MathML reader and
    // 1 in the LaTeX reader.
    int32_t mathml_style, latex_style;
    // Checked for the MathML reader only.
    uint8_t mode;
  } cases[] = {
      {"\\B{\\C(x)}", 4, 4, 1},
      {"\\B{\\C(sin)}", 0, 0, 1},               // a function name in its class style is plain
      {"\\B{\\C[,,,2](x)}", 4, 4, 1},           // style number 2: the letter style
      {"\\B{\\C[,,,6](x)}", 0, 1, 1},           // a plain style number: plain letters in the text readers
      {"\\B{\\C[,,,33](A)}", 0, 0, 1},          // style numbers with bit 0x20: plain
      {"\\B{\\C[,,,17](x)}", 4, 4, 1},          // no such character style: the class style
      {"\\B{\\C[,,,-5](x)}", 4, 4, 1},
      {"\\B{\\C[,,,,,,,,3,](x)}", 4, 4, 1},     // a colour only: the class style
      {"\\B{\\C[,,,,,,,2,](5)}", 2, 2, 1},      // the block's own face
  };
  for (const auto& c : cases) {
    CMlVqf mathml(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(mathml.ReadVqf(native_of(c.content))) << c.content;
    EXPECT_EQ(first_leaf(mathml)->Attribute().style, c.mathml_style) << c.content;
    EXPECT_EQ(first_leaf(mathml)->Attribute().mode, c.mode) << c.content;
    CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
    ASSERT_TRUE(ltx.ReadVqf(native_of(c.content))) << c.content;
    EXPECT_EQ(first_leaf(ltx)->Attribute().style, c.latex_style) << c.content;
  }
  // A nudge in the first bracket place is kept by the LaTeX reader and dropped by the MathML
  // reader, so the same content is read by both.
  CMlVqfLtx nudged(LatexExportSettings{}, "", "", "");
  ASSERT_TRUE(nudged.ReadVqf(native_of("\\B{\\C[2,0](5)}")));
  EXPECT_EQ(first_leaf(nudged)->Attribute().nudge_x, 2);
  EXPECT_EQ(first_leaf(nudged)->Attribute().style, 0);
  CMlVqf unnudged(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(unnudged.ReadVqf(native_of("\\B{\\C[2,0](5)}")));
  EXPECT_EQ(first_leaf(unnudged)->Attribute().nudge_x, 0);
}

TEST_F(ConvertTest, SymbolAndUnicodeStyles) {
  std::string settings = default_settings();
  // Only the creator text differs between the rows. It changes the style the LaTeX reader gives
  // the symbol, 4 for Win and 1 for Mac, while the MathML reader gives 0 for both.
  const struct {
    const char* creator;
    int32_t latex_style;
  } cases[] = {{"Velmorant Pro Win v8.42", 4}, {"Velmorant Pro Mac v8.42", 1}};
  for (const auto& c : cases) {
    CMlVqfLtx ltx(LatexExportSettings{}, "", "", "");
    ASSERT_TRUE(ltx.ReadVqf(native_of("\\B{\\S[,,,,,,,,3](0)}", c.creator)));
    EXPECT_EQ(first_leaf(ltx)->Attribute().style, c.latex_style) << c.creator;
    CMlVqf mathml(MathMLExportSettings{}, "", "", "");
    ASSERT_TRUE(mathml.ReadVqf(native_of("\\B{\\S[,,,,,,,,3](0)}", c.creator)));
    EXPECT_EQ(first_leaf(mathml)->Attribute().style, 0);
  }
  CMlVqf reader(MathMLExportSettings{}, "", "", "");
  ASSERT_TRUE(reader.ReadVqf(native_of("\\B{\\u(65)}")));
  EXPECT_EQ(first_leaf(reader)->Attribute().mode, 0);
  EXPECT_EQ(first_leaf(reader)->Attribute().variant, -1);
}

TEST_F(ConvertTest, AccentAndMultiLineElements) {
  // The accent takes one finished item, not one command: "\C(xy)" is split so that x goes under
  // the accent and y follows as a sibling. An escaped bracket or a two-byte dash code counts as
  // one item. Both \A and \M need two arguments and refuse one, but an empty body is accepted.
  const struct {
    const char* content;
    const char* tree;
  } cases[] = {
      {"\\B{\\A(4,7){\\B{\\C(x)}}}", "Box[Through(7,7)[Box[Box[C(x)]]]]"},
      // The accent is over the first thing its braces hold, as the editor
      // hangs it; the rest follows it.
      {"\\B{\\A(2,7){\\B{\\C(x)}\\B{\\C(y)}}}", "Box[Accent(2,7)[Box[Box[C(x)]]],Box[C(y)]]"},
      {"\\B{\\A(2,7){\\C(xy)}}", "Box[Accent(2,7)[Box[C(x)]],C(y)]"},
      {"\\B{\\A(2,7){\\C[,,,,,,,2,,](,\\(y)}}", "Box[Accent(2,7)[Box[C(()]],C(y)]"},
      {"\\B{\\A(2,7){\\C(\x01-z)}}", "Box[Accent(2,7)[Box[U(8210)]],C(z)]"},
      {"\\B{\\A(2,7){\\S(57,58,59)}}", "Box[Accent(2,7)[Box[S(57)]],S(58),S(59)]"},
      {"\\B{\\A(2,7){\\u(8364,65)}}", "Box[Accent(2,7)[Box[U(8364)]],U(65)]"},
      {"\\B{\\A(2,7){\\C(x)}}", "Box[Accent(2,7)[Box[C(x)]]]"},
      {"\\B{\\A(2,12){}}", "Box[Accent(2,12)[Box[]]]"},  // an empty body: an empty accent box
      {"\\B{\\A(2){\\B{\\C(x)}}}", "error 3 CMlVqf::ReadAccent"},
      {"\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}", "Lines[Box[Box[C(a)]],Box[Box[C(b)]],Box[Box[C(c)]]]"},
      {"\\M(0,0){}", "Lines[]"},
      {"\\M(1){\\B{\\C(a)}}", "error 3 CMlVqf::ReadMultiBox"},
  };
  for (const auto& c : cases) EXPECT_EQ(mathml_tree(c.content), c.tree) << c.content;
}

}  // namespace
