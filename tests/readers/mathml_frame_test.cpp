// The MathML reader's frame: text preparation, the math element and its
// prefix, the entry points, errors, annotations and counting.
#include <gtest/gtest.h>

#include "convert/readers/mathml/mathml_document.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

// Runs the preparation step alone, on the text before any parsing. Each row gives the input, the
// flag that replaces the document's own DOCTYPE, and the exact text expected, line feeds included.
// The removed instructions leave a comment behind, so the rows also fix where these comments
// stand.
TEST(MathMLText, PreparationReplacesDeclarationsAsTheParserNeedsThem) {
  const struct {
    const char* text;
    int ignore_dtd;
    const char* prepared;
  } cases[] = {
      {"<math/>", 0, "<!DOCTYPE math SYSTEM \"mathml.dtd\">\n<math/>"},
      // The XML declaration, now after the DOCTYPE, is commented out.
      {"<?xml version=\"1.0\"?><math/>", 0, "<!DOCTYPE math SYSTEM \"mathml.dtd\">\n<!-- xml removed  --><math/>"},
      {"<?xml-stylesheet href=\"s\"?><!DOCTYPE math PUBLIC \"p\" \"q\"><math/>", 1,
       "<!-- xml-stylesheet removed  --><!DOCTYPE math SYSTEM \"mathml.dtd\">\n<math/>"},
      // Without the flag both stay, but an instruction after the DOCTYPE goes.
      {"<?xml version=\"1.0\"?><!DOCTYPE math PUBLIC \"p\" \"q\"><?xml-stylesheet x?><math/>", 0,
       "<?xml version=\"1.0\"?><!DOCTYPE math PUBLIC \"p\" \"q\"><!-- xml removed  --><math/>"},
      {"<!DOCTYPE math><math/><?xml", 0, "<!DOCTYPE math><math/><?xml"},
      // A stylesheet instruction without a closing '>' stays.
      {"<?xml-stylesheet x", 1, "<!DOCTYPE math SYSTEM \"mathml.dtd\">\n<?xml-stylesheet x"},
      // The document's own declarations stay in place of its external DTD,
      // brackets and quotes in them read over.
      {"<!DOCTYPE math PUBLIC \"p\" \"q\" [<!ENTITY myq \"]>q\"><?xml x?>]><math/>", 1,
       "<!DOCTYPE math SYSTEM \"mathml.dtd\" [<!ENTITY myq \"]>q\"><?xml x?>]>\n<math/>"},
  };
  for (const auto& c : cases) {
    ImportSettings s;
    // The rows hold a plain int, and the setting is a 16-bit field, hence the explicit conversion.
    s.IgnoreDTDPath = static_cast<int16_t>(c.ignore_dtd);
    std::string prepared;
    // Without a success there is no prepared text worth comparing, so the test ends here and names
    // the input.
    ASSERT_TRUE(prepare_mathml_text(c.text, s, prepared)) << c.text;
    EXPECT_EQ(prepared, c.prepared) << c.text;
  }
  ImportSettings s;
  s.IgnoreDTDPath = 1;
  std::string prepared;
  // With the flag set the DOCTYPE has to be replaced, but this one has no closing '>' and its end
  // cannot be found. The preparation then reports failure.
  EXPECT_FALSE(prepare_mathml_text("<math/><!DOCTYPE math", s, prepared));
}

// The setting may be empty, a directory or the full path of the file. A backslash is added only
// where the directory lacks one, and a path that already ends in the file name, in whatever case,
// is kept as given.
TEST(MathMLText, DtdPathNamesTheEntityFile) {
  const struct {
    const char* path;
    const char* declared;
  } cases[] = {
      {"", "mathml.dtd"},
      {"C:\\data", "C:\\data\\mathml.dtd"},
      {"C:\\data\\", "C:\\data\\mathml.dtd"},
      {"C:\\data\\MATHML.DTD", "C:\\data\\MATHML.DTD"},
  };
  for (const auto& c : cases) {
    ImportSettings s;
    s.DTDPath = c.path;
    std::string prepared;
    ASSERT_TRUE(prepare_mathml_text("<math/>", s, prepared));
    // The whole text is compared, which also shows that the path goes between the quotes
    // unchanged.
    EXPECT_EQ(prepared, std::string("<!DOCTYPE math SYSTEM \"") + c.declared + "\">\n<math/>");
  }
}

TEST_F(ReaderTest, EntryPointSkipsBlanksAndByteOrderMarkAndStopsAtNul) {
  // The NUL is added as a single character, since inside a literal it would end the text there.
  // What follows it is not well formed, so the conversion could not succeed if it were read.
  std::string text = std::string(" \t\r\n\xEF\xBB\xBF<math><mi>x</mi></math>") + '\0' + "<junk";
  EXPECT_EQ(mathml_document(text), "\\B{\\C(x)}");
  EXPECT_TRUE(conversion_available(conversion_direction::mathml_to_vqf));
}

TEST_F(ReaderTest, PublicDocumentsWithNamedEntitiesRead) {
  // The document names a public DTD, yet alpha and sum must still resolve. Alpha gives the same
  // \S(57) as its character reference does, and the sum without operands gets an empty body box.
  EXPECT_EQ(mathml_document("<?xml version=\"1.0\"?>\n<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" "
                            "\"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\">\n"
                            "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>&alpha;</mi><mo>&sum;</mo>"
                            "</math>"),
            "\\B{\\S(57)\\T(35){\\B{}\\L(450,1)}}");
}

// Each kind of failure has its own code, and the place tells which step gave up: parsing, finding
// the math element, reading a child, or writing the result.
TEST_F(ReaderTest, MathMLErrorsCarryTheirCodeAndPlace) {
  const struct {
    const char* document;
    ImportSettings settings;
    const char* error;
  } cases[] = {
      {"<math><mi>x</mi></math>", windows(100), "error 7 at CMlMathML::ReadMathML"},
      {"<math><mi>x</math>", windows(), "error 2 at CMlXMLDocument::CreateByXML Parse Error"},
      {"", windows(), "error 2 at CMlXMLDocument::CreateByXML Parse Error"},
      {"<html><p/></html>", windows(), "error 5 at CMlMathML::ReadMathML"},
      {"<math><mfrac><mi>a</mi></mfrac></math>", windows(), "error 5 at CMlMathML::ReadChildNode"},
      // Nothing to write is refused as an empty equation.
      {"<math></math>", windows(), "error 20 at CMlMathML::OutputVqf"},
  };
  for (const auto& c : cases) {
    // Reports outlast a conversion, so they are cleared to make sure that the error compared below
    // comes from this row.
    clear_conversion_reports();
    // The marker text shows that a failed conversion leaves the caller's string as it was.
    std::string native = "untouched";
    EXPECT_FALSE(convert_mathml_to_vqf(c.document, native, c.settings)) << c.document;
    EXPECT_EQ(native, "untouched");
    EXPECT_EQ(error_text(), c.error) << c.document;
  }
  ImportSettings second = windows();
  // There is only one math element, so asking for the second is an error and not an empty result.
  second.MathIndex = 2;
  EXPECT_EQ(mathml("<mi>x</mi>", second), "error 5 at CMlMathML::ReadMathML");
  ImportSettings strict = windows();
  strict.IgnoreDTDPath = 1;
  // A failure of the text preparation surfaces here as an error of ReadMathML.
  EXPECT_EQ(mathml_document("<math/><!DOCTYPE math", strict), "error 5 at CMlMathML::ReadMathML");
}

TEST_F(ReaderTest, MathIndexPicksTheMathElementOutsideOthers) {
  ImportSettings second = windows();
  // The index counts from 1, and a math element inside another is not counted. If it were, the
  // second would be the one holding b, and not the one in the paragraph.
  second.MathIndex = 2;
  EXPECT_EQ(mathml_document("<html><math><mi>a</mi><math><mi>b</mi></math></math><p><math><mi>c</mi></math></p>"
                            "</html>",
                            second),
            "\\B{\\C(c)}");
}

TEST_F(ReaderTest, PrefixOfTheMathElementIsCutFromItsElements) {
  // The prefix of the math element is cut, and names without a prefix are read as well. The other
  // prefix, though declared, is not cut, so its element counts as unknown.
  EXPECT_EQ(mathml_document("<m:math xmlns:m=\"http://www.w3.org/1998/Math/MathML\" xmlns:mml=\"urn:x\">"
                            "<m:mi>x</m:mi><mi>y</mi><mml:mi>z</mml:mi></m:math>"),
            "\\B{\\C(x)\\C(y)}");
  EXPECT_EQ(warnings(), "mml:mi : The Tag is not supported. Ignored.\n");
}

TEST_F(ReaderTest, UnknownElementsAreSkippedWithAWarning) {
  // An unknown element goes with everything in it, so b is lost too, while its siblings are kept.
  EXPECT_EQ(mathml("<mrow><mi>a</mi><blink><mi>b</mi></blink><mi>c</mi></mrow>"), "\\B{\\C(a)\\C(c)}");
  EXPECT_EQ(warnings(), "blink : The Tag is not supported. Ignored.\n");
}

// An annotation with presentation markup takes the place of the first child, and other encodings
// are passed over.
TEST_F(ReaderTest, SemanticsReadsPresentationAnnotationsOnly) {
  EXPECT_EQ(mathml("<semantics><mi>x</mi><annotation-xml encoding=\"other\"><mi>y</mi></annotation-xml>"
                   "<annotation encoding=\"TeX\">z</annotation></semantics>"),
            "\\B{\\C(x)}");
  EXPECT_EQ(mathml("<semantics><mi>x</mi><annotation-xml encoding=\"MathML-Presentation\"><mi>y</mi>"
                   "</annotation-xml></semantics>"),
            "\\B{\\C(y)}");
}

TEST_F(ReaderTest, EmbeddedDataComesBackWithoutATree) {
  // All three start with a marker, so that the values checked below must come from the call.
  std::string comment = "?", native = "?", tex = "?";
  EXPECT_TRUE(extract_vqf_from_mathml("<math><!-- made here --><semantics><mi>x</mi><annotation-xml "
                                      "encoding=\"x\"><annotation encoding=\"Velmorant\">\\CONTENT{}</annotation>"
                                      "</annotation-xml><annotation encoding=\"TeX\">x^2</annotation></semantics>"
                                      "</math>",
                                      windows(), comment, native, tex));
  EXPECT_EQ(comment, " made here ");
  EXPECT_EQ(native, "\\CONTENT{}");
  EXPECT_EQ(tex, "x^2");
  // The strings still hold the results of the first document. A success without embedded data has
  // to empty them.
  EXPECT_TRUE(extract_vqf_from_mathml("<math><mi>x</mi></math>", windows(), comment, native, tex));
  EXPECT_EQ(comment + native + tex, "");
  EXPECT_FALSE(extract_vqf_from_mathml("<p/>", windows(), comment, native, tex));
  EXPECT_EQ(error_text(), "error 5 at CMlMathML::GetVqfData");
}

TEST_F(ReaderTest, CountingSkipsNestedMathElements) {
  // The start value cannot be a right answer, so the call must have set the 2. The first math
  // element counts once despite the one nested in it, and the prefixed one counts too.
  uint16_t count = 99;
  EXPECT_TRUE(count_mathml_equations("<html><math><math/></math><p><mml:math xmlns:mml=\"u\"/></p></html>",
                                     windows(), count));
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(count_mathml_equations("<html/>", windows(), count));
  EXPECT_EQ(count, 0);
  // Text that does not parse is a failure, in contrast to a document with no math element, which
  // succeeds with 0.
  EXPECT_FALSE(count_mathml_equations("<html>", windows(), count));
}

TEST_F(ReaderTest, ColoursFoundWhileReadingJoinTheSettingsBlock) {
  std::string native;
  ASSERT_TRUE(convert_mathml_to_vqf(math("<mstyle mathcolor=\"#123456\"><mi>x</mi></mstyle>"), native, windows()));
  // Each 8-bit part of the colour is widened to 16 bits by multiplying with 257: 0x12 is 18 and
  // gives 4626, 0x34 is 52 and gives 13364, 0x56 is 86 and gives 22102.
  EXPECT_NE(native.find("\\CLR(128,Color 128,1,1,4626,13364,22102,0,1.0)"), std::string::npos) << native;
  // The character refers to the new colour by its number, 128, which must match the entry in the
  // settings block.
  EXPECT_EQ(content_of(native), "\\B{\\C[,,,,,,,4,128,](x)}");
  EXPECT_TRUE(editor_reads(native));
}

}  // namespace

// Parsed DTDs are kept between documents: one naming another DTD must not
// leave a later document without the MathML entities, nor the other way round.
TEST_F(ReaderTest, KeptDTDsDoNotLeakBetweenDocuments) {
  // Both documents have the same body and differ only in the DTD they name, so different results
  // can come only from the declarations in use.
  const std::string other = "<!DOCTYPE math SYSTEM \"other.dtd\"><math><mi>&alpha;</mi></math>";
  const std::string named = "<!DOCTYPE math SYSTEM \"mathml.dtd\"><math><mi>&alpha;</mi></math>";
  const std::string greek = "\\B{\\S(57)}";
  // In the first round the DTDs are met for the first time. The second round repeats both
  // documents after each other's DTD has been read, which covers a leak in either direction.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(mathml_document(named), greek) << round;
    // The other DTD (read as empty) declares no alpha: the letter is dropped,
    // and nothing is left.
    EXPECT_EQ(mathml_document(other), "error 20 at CMlMathML::OutputVqf") << round;
  }
}
