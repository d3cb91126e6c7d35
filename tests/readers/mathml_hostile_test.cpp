// Hostile MathML: malformed markup, deep nesting and huge counts are refused
// with an error, never a crash or a hang.
#include <gtest/gtest.h>

#include "convert/tree/entry/conversion_entry_points.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

std::string repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

TEST_F(ReaderTest, DeepNestingIsRefused) {
  // Rows add no node: the element nesting itself is bounded, by the reader and,
  // far deeper, by the parser's guard before it parses.
  EXPECT_EQ(mathml(repeat("<mrow>", 600) + "<mi>x</mi>" + repeat("</mrow>", 600)),
            "error 5 at CMlMathML::ReadPresentation");
  EXPECT_EQ(mathml(repeat("<mrow>", 3000) + "<mi>x</mi>" + repeat("</mrow>", 3000)),
            "error 2 at CMlXMLDocument::CreateByXML nested too deeply");
  // Fractions nest the tree: beyond what the editor reads back.
  EXPECT_EQ(mathml(repeat("<mfrac>", 150) + "<mi>x</mi>" + repeat("<mi>y</mi></mfrac>", 150)),
            "error 5 at CMlMathML::ReadMathML");
  // Within both bounds nesting reads.
  EXPECT_EQ(mathml(repeat("<mrow>", 200) + "<mi>x</mi>" + repeat("</mrow>", 200)), "\\B{\\C(x)}");
  // Brackets of a row nest their fences: bounded like any nesting.
  EXPECT_EQ(mathml("<mrow>" + repeat("<mo>(</mo>", 3000) + "<mi>x</mi>" + repeat("<mo>)</mo>", 3000) + "</mrow>"),
            "error 5 at CMlMathML::ReadMRow");
  EXPECT_EQ(mathml("<mrow>" + repeat("<mo>(</mo>", 3000) + "<mi>x</mi></mrow>"), "error 5 at CMlMathML::ReadMRow");
  // The search for the math element does not recurse either.
  EXPECT_EQ(mathml_document(repeat("<p>", 1000) + repeat("</p>", 1000)), "error 5 at CMlMathML::ReadMathML");
}

TEST_F(ReaderTest, GridsLargerThanTheEditorHoldsAreRefused) {
  std::string row33 = "<mtr>" + repeat("<mtd><mi>a</mi></mtd>", 33) + "</mtr>";
  EXPECT_EQ(mathml("<mtable>" + row33 + "</mtable><mi>x</mi>"), "error 5 at CMlMathML::ReadMTable");
  EXPECT_EQ(mathml("<mtable>" + repeat("<mtr><mtd/><mtd/></mtr>", 33) + "</mtable>"),
            "error 5 at CMlMathML::ReadMTable");
  EXPECT_EQ(mathml("<vector>" + repeat("<ci>a</ci>", 33) + "</vector>"), "error 5 at CMlMathML::ReadVector");
  EXPECT_EQ(mathml("<matrix>" + repeat("<matrixrow><ci>a</ci></matrixrow>", 33) + "</matrix>"),
            "error 5 at CMlMathML::ReadMatrix");
  EXPECT_EQ(mathml("<piecewise>" + repeat("<otherwise><ci>a</ci></otherwise>", 33) + "</piecewise>"),
            "error 5 at CMlMathML::ReadPiecewise");
  std::string full = "<mtr>" + repeat("<mtd><mi>a</mi></mtd>", 32) + "</mtr>";
  EXPECT_NE(mathml("<mtable>" + repeat(full, 32) + "</mtable><mi>x</mi>").find("\\T(47,32,32,0,1)"),
            std::string::npos);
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
