// Hostile MathML: malformed markup, deep nesting and huge counts are refused
// with an error, never a crash or a hang; a refusal at a limit names the limit.
#include <gtest/gtest.h>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/base/node_budget.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/readers/reader_fixture.h"
#include "tests/support/fake_services.h"

namespace {

using namespace readers_test;

std::string repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// The whole text the user reads for each limit.
const std::string k_too_deep = "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.";
const std::string k_too_large = "The equation is too large: Velmorant opens equations of at most 200000 parts.";
const std::string k_table_too_large = "The table is too large: Velmorant keeps at most 32 rows and 32 columns.";
const std::string k_too_many_attributes =
    "An element of the equation has too many attributes: Velmorant reads at most 256 attributes on one element, in "
    "at most 256 KB.";

std::string nested(const std::string& open, const std::string& middle, const std::string& close, int count) {
  return repeat(open, count) + middle + repeat(close, count);
}

// The read of a document refused at a limit: the error's text, which must be the
// limit the read noted for the command that tells the user.
std::string refusal_of(const std::string& document) {
  take_input_refusal();
  std::string native;
  if (convert_mathml_to_vqf(document, native, windows())) return "read";
  const std::string noted = input_refusal_message(take_input_refusal());
  EXPECT_EQ(CMlError::GetInstance().GetMessageText(), noted) << error_text();
  return noted;
}

TEST_F(ReaderTest, DeepNestingIsRefusedWithTheLimitInWords) {
  struct row {
    const char* shape;
    std::string document;
  };
  const row rows[] = {
      // Rows add no node: the element nesting itself is bounded, by the reader and,
      // far deeper, by the parser's guard before it parses.
      {"elements 257 deep", math(nested("<mrow>", "<mi>x</mi>", "</mrow>", 256))},
      {"elements 3000 deep", math(nested("<mrow>", "<mi>x</mi>", "</mrow>", 3000))},
      {"100,000 nested rows", math(nested("<mrow>", "<mi>x</mi>", "</mrow>", 100000))},
      {"100,000 nested scripts", math(nested("<msup>", "<mi>x</mi>", "<mn>2</mn></msup>", 100000))},
      // Fractions nest the tree: beyond what the editor reads back.
      {"fractions 150 deep", math(nested("<mfrac>", "<mi>x</mi>", "<mi>y</mi></mfrac>", 150))},
      {"fractions 300 deep", math(nested("<mfrac>", "<mi>x</mi>", "<mi>y</mi></mfrac>", 300))},
      // Brackets of a row nest their fences: bounded like any nesting.
      {"3000 brackets", math("<mrow>" + nested("<mo>(</mo>", "<mi>x</mi>", "<mo>)</mo>", 3000) + "</mrow>")},
      {"3000 open brackets", math("<mrow>" + repeat("<mo>(</mo>", 3000) + "<mi>x</mi></mrow>")},
  };
  for (const row& r : rows) EXPECT_EQ(refusal_of(r.document), k_too_deep) << r.shape;
  // The count of equations in a file is refused the same way, before any is read.
  uint16_t count = 0;
  take_input_refusal();
  EXPECT_FALSE(count_mathml_equations(rows[2].document, windows(), count));
  EXPECT_EQ(input_refusal_message(take_input_refusal()), k_too_deep);
  // Within the bounds nesting reads; the search for the math element does not recurse.
  EXPECT_EQ(mathml(nested("<mrow>", "<mi>x</mi>", "</mrow>", 255)), "\\B{\\C(x)}");
  EXPECT_EQ(mathml_document(repeat("<p>", 1000) + repeat("</p>", 1000)), "error 5 at CMlMathML::ReadMathML");
}

TEST_F(ReaderTest, AnEquationNestsAsDeepAsTheEditorReadsAndNoDeeper) {
  // A radical is two levels (its template and its slot): the root box at level 1,
  // 127 radicals, the letter at level 256.
  const std::string deepest = math(nested("<msqrt>", "<mi>x</mi>", "</msqrt>", 127));
  std::string native;
  ASSERT_TRUE(convert_mathml_to_vqf(deepest, native, windows())) << error_text();
  vq::test::install_fake_services();
  ceqn doc;
  ASSERT_TRUE(read_native_document(doc, native));
  EXPECT_EQ(nesting_depth(doc.root), k_max_nesting);
  vq::test::reset_fake_services();
  // One level more is refused: 128 radicals, the innermost one empty, its box at level 257.
  EXPECT_EQ(refusal_of(math(nested("<msqrt>", "", "</msqrt>", 128))), k_too_deep);
}

TEST_F(ReaderTest, HugeTokensAndEntitiesAreAnsweredQuickly) {
  // A Greek letter a node: a token past the node budget is refused by its size (a
  // budget of a thousand stands for the editor's, which a test need not fill).
  std::string alphas;
  for (int i = 0; i < 2000; ++i) alphas += "\xCE\xB1";
  {
    const node_budget_scope smaller(1000);
    EXPECT_EQ(refusal_of(math("<mi>" + alphas + "</mi>")), k_too_large);
  }
  // A name of a million letters is one run, read whole.
  const std::string letters(1 << 20, 'x');
  std::string native;
  ASSERT_TRUE(convert_mathml_to_vqf(math("<mi>" + letters + "</mi>"), native, windows()));
  EXPECT_NE(native.find(letters), std::string::npos);
  // An entity no DTD declares, whatever the length of its name, reads as nothing.
  EXPECT_EQ(mathml("<mi>a</mi><mi>&" + letters + ";</mi>"), "\\B{\\C(a)}");
  // An external entity reads as nothing: no file is opened.
  EXPECT_EQ(mathml_document("<!DOCTYPE math [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><math><mi>a</mi>"
                            "<mi>&e;</mi></math>"),
            "\\B{\\C(a)}");
}

// An element with a hundred thousand attributes froze every road for minutes in
// the parser's tree: past the limit the document is refused before it is parsed.
TEST_F(ReaderTest, AnElementWithMoreAttributesThanAnyIsRefused) {
  auto attributes = [](int count, const std::string& value) {
    std::string text;
    for (int k = 0; k < count; ++k) text += " a" + std::to_string(k) + "=\"" + value + "\"";
    return text;
  };
  EXPECT_EQ(mathml("<mi" + attributes(256, "1") + ">x</mi>"), "\\B{\\C(x)}");
  EXPECT_EQ(refusal_of(math("<mi" + attributes(257, "1") + ">x</mi>")), k_too_many_attributes);
  EXPECT_EQ(refusal_of(math("<mi" + attributes(100000, "1") + ">x</mi>")), k_too_many_attributes);
  // A start tag of 256 KB reads; one byte more is refused.
  const std::string head = "<mi a=\"";
  const std::string longest = head + std::string(256 * 1024 - head.size() - 2, 'v') + "\">";
  EXPECT_EQ(mathml(longest + "x</mi>"), "\\B{\\C(x)}");
  EXPECT_EQ(refusal_of(math("<mi a" + longest.substr(4) + "x</mi>")), k_too_many_attributes);
  // Counted the same way where the file's equations are counted.
  uint16_t count = 0;
  take_input_refusal();
  EXPECT_FALSE(count_mathml_equations(math("<mi" + attributes(257, "1") + ">x</mi>"), windows(), count));
  EXPECT_EQ(input_refusal_message(take_input_refusal()), k_too_many_attributes);
}

TEST_F(ReaderTest, GridsLargerThanTheEditorHoldsAreRefused) {
  std::string row33 = "<mtr>" + repeat("<mtd><mi>a</mi></mtd>", 33) + "</mtr>";
  const std::string grids[] = {
      math("<mtable>" + row33 + "</mtable><mi>x</mi>"),
      math("<mtable>" + repeat("<mtr><mtd/><mtd/></mtr>", 33) + "</mtable>"),
      math("<vector>" + repeat("<ci>a</ci>", 33) + "</vector>"),
      math("<matrix>" + repeat("<matrixrow><ci>a</ci></matrixrow>", 33) + "</matrix>"),
      math("<piecewise>" + repeat("<otherwise><ci>a</ci></otherwise>", 33) + "</piecewise>"),
  };
  for (const std::string& grid : grids) EXPECT_EQ(refusal_of(grid), k_table_too_large) << grid.substr(0, 40);
  std::string full = "<mtr>" + repeat("<mtd><mi>a</mi></mtd>", 32) + "</mtr>";
  EXPECT_NE(mathml("<mtable>" + repeat(full, 32) + "</mtable><mi>x</mi>").find("\\T(47,32,32,0,1)"),
            std::string::npos);
  EXPECT_EQ(mathml("<matrix/>"), "error 5 at CMlMathML::ReadMatrix");
}

TEST_F(ReaderTest, LongRowsReadInLinearTime) {
  // Bracket pairing and separators index the row once, not per element.
  std::string row = repeat("<mo>(</mo><mi>a</mi><mo>)</mo>", 3000);
  std::string content = mathml("<mrow>" + row + "</mrow><mfenced>" + repeat("<mi>b</mi>", 3000) + "</mfenced>");
  EXPECT_EQ(content.rfind("\\B{\\T(0,3){\\B{\\C(a)}\\V(3)\\V(4)}\\T(0,3){", 0), 0u);
}

TEST_F(ReaderTest, DelimitersWithoutADelimiterGlyphStayReadable) {
  // An integral sign is a stretchy glyph but no delimiter: a fence or middle
  // bar made of it gave a text the editor refused. (mathml() checks that the
  // editor loads what was written.)
  for (const char* markup : {
           "<mfenced open=\"&#x222B;\" close=\"&#x222B;\"><mi>b</mi></mfenced>",
           "<mrow><mo fence=\"true\">&#x222B;</mo><mi>a</mi><mo fence=\"true\">)</mo></mrow>",
           "<mfenced open=\"\" close=\"\" separators=\"&#x222B;\"><mi>a</mi><mi>b</mi></mfenced>",
       }) {
    const std::string content = mathml(markup);
    EXPECT_EQ(content.find("\\V(1)"), std::string::npos) << markup << " " << content;
    EXPECT_EQ(content.find("error"), std::string::npos) << markup << " " << content;
  }
}

TEST_F(ReaderTest, MalformedDocumentsAreRefused) {
  const char* documents[] = {
      "<math><mi>x</mi>",
      "<math><mi>x</mo></math>",
      "<math><mi>\x01</mi></math>",
  };
  for (const char* document : documents) {
    EXPECT_EQ(mathml_document(document).substr(0, 8), "error 2 ") << document;
  }
}

}  // namespace
