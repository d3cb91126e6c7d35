// The equations of a WordprocessingML part taken from its text read as those
// found in its tree: the same records in the same order, each Office Math
// element giving the same MathML, empty where it is empty. A part with a
// document type is read as a tree, which serves as the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/tree/report/CMlError.h"
#include "import/word/docx_scanner.h"
#include "import/word/empty_equations.h"
#include "import/word/omml_converter.h"
#include "import/word/word_import_log.h"
#include "import/word/zip_member_reader.h"
#include "platform/codepage.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Starts with a space because part() sets it right after "<w:document"; a list passed in its place
// has to start the same way. The prefix "x" is left unbound, and the part holding <x:y/> further
// down relies on that to be not well formed.
const std::string k_namespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
    " xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

std::string part(const std::string& body, const std::string& namespaces = k_namespaces) {
  // The XML declaration is exactly 38 characters long, and the document type test cuts it off with
  // substr(38); a change to its text has to change that number too.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document" + namespaces + "><w:body>" + body +
         "</w:body></w:document>";
}

// The same part read as a tree: declared in another encoding than UTF-8, which
// is not cut into texts, its characters past ASCII as references.
std::string as_tree(const std::string& xml) {
  // A text without a declaration would be read as UTF-8 and so not as the reference tree; it gets
  // one here, while a declaration already present is renamed after the loop.
  std::string ascii = xml.starts_with("<?xml") ? std::string() : "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>";
  const std::u16string units = vq::platform::utf8_to_utf16(xml);
  for (size_t k = 0; k < units.size(); ++k) {
    char32_t c = units[k];
    // A surrogate pair has to become one character, as XML allows no reference to half a pair:
    // D835 DC65 gives 0x10000 + (0x35 << 10) + 0x65 = 0x1D465, written as &#x1D465;. The inner ++k
    // uses up the second unit.
    if (c >= 0xD800 && c < 0xDC00 && k + 1 < units.size()) c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
    if (c < 0x80) {
      ascii += static_cast<char>(c);
    } else {
      // The longest reference, "&#x10FFFF;", needs 10 characters and the closing zero.
      char reference[16];
      std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(c));
      ascii += reference;
    }
  }
  // The match must lie before the first "?>", so the same words in the body of a part stay
  // untouched. The 16 is the length of encoding="UTF-8" with its quotes.
  const size_t declared = ascii.find("encoding=\"UTF-8\"");
  if (declared != std::string::npos && declared < ascii.find("?>")) ascii.replace(declared, 16, "encoding=\"US-ASCII\"");
  return ascii;
}

std::vector<docx_record> scan(const std::string& xml, int32_t& code) {
  // A log of its own for each reading, so that the code handed back tells of this text alone.
  word_import_log log(false);
  std::vector<docx_record> records;
  scan_docx_document(xml, log, records);
  code = log.code;
  return records;
}

std::string mathml_of(const std::string& omml) {
  word_import_log log(false);
  std::string mathml;
  // A failure becomes a fixed text, so two readings that both fail to convert compare equal, while
  // one failing alone shows up as a difference.
  if (!omml_to_repaired_mathml(omml, 0, log, mathml)) return "(failed)";
  return mathml;
}

// The count of records from the text.
size_t expect_read_alike(const std::string& xml) {
  int32_t text_code = 0, tree_code = 0;
  const std::vector<docx_record> from_text = scan(xml, text_code);
  const std::vector<docx_record> from_tree = scan(as_tree(xml), tree_code);
  EXPECT_EQ(text_code, tree_code) << CMlError::GetInstance().GetLocation();
  EXPECT_EQ(from_text.size(), from_tree.size());
  // A differing count has already been reported without ending the function, so the loop stops at
  // the shorter list and still compares the records both readings have.
  for (size_t k = 0; k < std::min(from_text.size(), from_tree.size()); ++k) {
    SCOPED_TRACE("record " + std::to_string(k));
    const docx_record &a = from_text[k], &b = from_tree[k];
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.prog_id, b.prog_id);
    EXPECT_EQ(a.object_id, b.object_id);
    EXPECT_EQ(a.image_id, b.image_id);
    EXPECT_EQ(a.empty, b.empty);
    EXPECT_EQ(a.nested_too_deeply, b.nested_too_deeply);
    EXPECT_EQ(a.omml.empty(), b.omml.empty());
    // The two markups are compared through the MathML they give, since the same equation may be
    // written differently in the text and in the tree. Records flagged empty, or without markup,
    // are left at the comparison of their flags.
    if (!a.omml.empty() && !a.empty) EXPECT_EQ(mathml_of(a.omml), mathml_of(b.omml)) << a.omml << "\n" << b.omml;
  }
  return from_text.size();
}

const std::string k_math_ns = "http://schemas.openxmlformats.org/officeDocument/2006/math";

// The text goes in as it stands, without escaping; the tests below use this to pass entity
// references such as "&e;" and "&bogus;".
std::string run(const std::string& text) { return "<m:r><m:t>" + text + "</m:t></m:r>"; }

TEST(DocxScanner, EveryPartOfTheWordCorporaReadsAsItsTree) {
  size_t parts = 0, records = 0;
  for (const fs::path& folder : {vq::test::data_dir() / "realworld" / "word", vq::test::data_dir() / "word"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".docx") continue;
      SCOPED_TRACE(entry.path().filename().string());
      zip_package package(entry.path().string());
      std::string xml;
      // A package whose main part can't be read is passed over and not counted; the minimum counts
      // at the end keep such skips from emptying the test.
      if (!package.read("word/document.xml", xml)) continue;
      records += expect_read_alike(xml);
      ++parts;
    }
  }
  // Lower bounds rather than exact counts: documents may be added freely, but a folder that has
  // lost most of its files fails instead of passing with little compared.
  EXPECT_GE(parts, 60u);
  EXPECT_GE(records, 450u);
}

TEST(DocxScanner, CraftedPartsReadAsTheirTrees) {
  struct crafted {
    const char* what;
    std::string xml;
    // The expected count is needed beside the comparison, because two readings that miss the same
    // equation would still agree with each other.
    size_t records;
  };
  // The counts follow a few rules: an equation inside another belongs to the outer record, an
  // object and its preview image make one record, an OLE object with another ProgID makes none,
  // and an empty equation still makes one with its flag set.
  const std::vector<crafted> cases = {
      {"prefixes declared on the element around the equation",
       part("<w:p xmlns:m=\"" + k_math_ns + "\"><m:oMath>" + run("x") + "</m:oMath></w:p>",
            " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""),
       1},
      {"a default namespace around unprefixed math",
       part("<w:p xmlns=\"" + k_math_ns + "\"><m:oMath><r><t>y</t></r></m:oMath></w:p>" + "<w:p><m:oMath>" +
            run("z") + "</m:oMath></w:p>"), 2},
      {"an attribute value holding '>' and quotes",
       part("<w:p w:x='a>b\"c'><m:oMath><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t xml:space=\"preserve\"> "
            "&amp;&#x3B1;&lt;</m:t></m:r></m:oMath></w:p>"), 1},
      {"equations in a comment and a CDATA section are none",
       part("<!-- <m:oMath>" + run("no") + "</m:oMath> --><w:p><w:r><w:t><![CDATA[<m:oMath>" + run("no") +
            "</m:oMath>]]></w:t></w:r><m:oMath>" + run("yes") + "</m:oMath></w:p>"), 1},
      {"equations within equations are one",
       part("<w:p><m:oMathPara><m:oMath>" + run("a") + "<m:oMath>" + run("b") + "</m:oMath></m:oMath>" +
            "</m:oMathPara></w:p>"), 1},
      {"an object, a picture and an equation in order",
       part("<w:p><w:r><w:object><v:shape><v:imagedata r:id=\"rId7\"/></v:shape><o:OLEObject "
            "ProgID=\"Equation.DSMT4\" r:id=\"rId8\"/></w:object></w:r><pic:pic "
            "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:blipFill><a:blip "
            "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" r:embed=\"rId9\"/></pic:blipFill>"
            "</pic:pic><m:oMath>" +
            run("c") + "</m:oMath></w:p>"), 3},
      {"an object of another kind is none",
       part("<w:p><w:object><o:OLEObject ProgID=\"Paint.Picture\" r:id=\"rId3\"/></w:object></w:p>"), 0},
      {"empty equations of every form",
       part("<w:p><m:oMath/><m:oMath></m:oMath><m:oMath><m:r><m:rPr><m:sty m:val=\"i\"/></m:rPr><w:rPr><w:b/>"
            "</w:rPr><m:t/></m:r><m:ctrlPr><w:i/></m:ctrlPr></m:oMath><m:oMath><m:r><m:t></m:t></m:r></m:oMath>"
            "</w:p>"), 4},
      {"equations with content of every form",
       part("<w:p><m:oMath><m:r><m:t> </m:t></m:r></m:oMath><m:oMath><m:r><m:t><w:x/></m:t></m:r></m:oMath>"
            "<m:oMath><m:d><m:e/></m:d></m:oMath><m:oMath><m:r><m:r><m:t>q</m:t></m:r></m:r></m:oMath>"
            "<m:oMath><m:rPr><m:sty/></m:rPr><m:sSup><m:e>" +
            run("x") + "</m:e><m:sup>" + run("2") + "</m:sup></m:sSup></m:oMath></w:p>"), 5},
      {"an equation nested too deeply is set aside",
       part("<w:p><m:oMath>" +
            [] {
              std::string deep;
              // Each pass opens two elements, so the run ends up 4000 levels below m:oMath. Two
              // records are expected: the deep equation keeps its place in the list, and the one
              // after it is still read.
              for (int i = 0; i < 2000; ++i) deep += "<m:d><m:e>";
              deep += run("x");
              for (int i = 0; i < 2000; ++i) deep += "</m:e></m:d>";
              return deep;
            }() +
            "</m:oMath><m:oMath>" + run("after") + "</m:oMath></w:p>"), 2},
  };
  for (const crafted& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(expect_read_alike(c.xml), c.records);
  }
}

TEST(DocxScanner, TheDocumentElementIsNeverAnEquation) {
  // The outer m:oMath is the document element and is only searched, so the one record is the inner
  // equation: its markup holds "b" and not "a".
  int32_t code = 0;
  const std::vector<docx_record> records =
      scan("<m:oMath xmlns:m=\"" + k_math_ns + "\">" + run("a") + "<m:oMath>" + run("b") + "</m:oMath></m:oMath>", code);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].omml.find(">b<"), std::string::npos);
  EXPECT_EQ(records[0].omml.find(">a<"), std::string::npos);
}

TEST(DocxScanner, APartNotWellFormedOrWithADocumentTypeGivesCode10AndNoRecord) {
  // In turn: two document types, the second behind a comment and declaring an entity, then a wrong
  // end tag, an undeclared entity, an unbound prefix and a tag cut short. The equation before
  // </w:q> is complete when the error comes, so records already found have to be given up as well.
  for (const std::string& bad :
       {"<!DOCTYPE w:document>" + part("<w:p><m:oMath>" + run("x") + "</m:oMath></w:p>"),
        "<?xml version=\"1.0\"?><!-- --><!DOCTYPE w:document [<!ENTITY e \"x\">]>" +
            part("<w:p><m:oMath>" + run("&e;") + "</m:oMath></w:p>").substr(38),
        part("<w:p><m:oMath>" + run("x") + "</m:oMath></w:q>"), part("<w:p><m:oMath>" + run("&bogus;") + "</m:oMath></w:p>"),
        part("<w:p><x:y/></w:p>"), std::string("<w:document")}) {
    SCOPED_TRACE(bad);
    int32_t code = 0;
    EXPECT_TRUE(scan(bad, code).empty());
    EXPECT_EQ(code, 10);
  }
}

TEST(DocxScanner, APartInUtf16ReadsItsEquations) {
  const std::string utf8 = part("<w:p><m:oMath>" + run("\xCE\xB1") + "</m:oMath></w:p>");
  const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
  // The byte order mark for little-endian, which is why each unit below is written low byte first.
  std::string utf16 = "\xFF\xFE";
  // ASCII and one Greek letter: each byte, or the letter's code, in two bytes.
  const std::string body = declared + utf8.substr(utf8.find("?>") + 2);
  for (size_t k = 0; k < body.size(); ++k) {
    // The letter is CE B1 in UTF-8 and U+03B1 as a code, so it becomes B1 03. The ++k steps over
    // its second UTF-8 byte, and the loop's own step goes on to the next character.
    if (static_cast<unsigned char>(body[k]) == 0xCE) {
      utf16 += '\xB1';
      utf16 += '\x03';
      ++k;
      continue;
    }
    utf16 += body[k];
    utf16 += '\0';
  }
  int32_t code = 0;
  const std::vector<docx_record> records = scan(utf16, code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(records.size(), 1u);
  int32_t reference_code = 0;
  EXPECT_EQ(mathml_of(records[0].omml), mathml_of(scan(utf8, reference_code).at(0).omml));
}

TEST(OmmlTextIsEmpty, AgreesWithTheTreeOnEachForm) {
  // Text directly in m:oMath does not count, nor does anything inside m:rPr or m:ctrlPr. An m:t
  // counts as soon as it holds something, be it a blank or an element, and so does a structure
  // such as m:d or m:e, even an empty one.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"<m:oMath/>", true},
      {"<m:oMath></m:oMath>", true},
      {"<m:oMath> text of its own </m:oMath>", true},
      {"<m:oMath><m:r><m:rPr><m:sty/></m:rPr><m:t/></m:r></m:oMath>", true},
      {"<m:oMath><m:ctrlPr><m:d/></m:ctrlPr></m:oMath>", true},
      {"<m:oMath><m:r><m:t></m:t></m:r></m:oMath>", true},
      {"<m:oMath><m:r><m:t> </m:t></m:r></m:oMath>", false},
      {"<m:oMath><m:r><m:t>&amp;</m:t></m:r></m:oMath>", false},
      {"<m:oMath><m:r><m:t><m:x/></m:t></m:r></m:oMath>", false},
      {"<m:oMath><m:r><m:r><m:t>q</m:t></m:r></m:r></m:oMath>", false},
      {"<m:oMath><m:e/></m:oMath>", false},
      {"<m:oMath><m:r><m:d/></m:r></m:oMath>", false},
  };
  for (const auto& [omml, empty] : cases) {
    SCOPED_TRACE(omml);
    EXPECT_EQ(omml_text_is_empty(omml), empty);
    int32_t code = 0;
    // The same equation set in a whole part and read as a tree has to carry the same flag, which
    // ties the quick test on the text to the reference. An empty equation must give a record too,
    // or there would be no flag to compare.
    const std::vector<docx_record> tree =
        scan(as_tree(part("<w:p>" + omml + "</w:p>")), code);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].empty, empty);
  }
}

}  // namespace
