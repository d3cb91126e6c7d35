/*
 * Builds small Word packages from strings, zips them into a scratch folder, imports them and
 * checks the equation files, pictures, result code and log lines that come out. The string
 * builders make the XML parts, object_part makes the compound file of an embedded object, and
 * run_docx runs the import and gathers what most checks read. Tests that need the log itself call
 * word_equation_import directly, and the last ones go through CBatchConverter for its error text,
 * summary and log file. A skipped or refused equation still uses up its number, so file names show
 * which equations came through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "batch/convert/batch_workers.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/warning_reading.h"
#include "import/word/omml_converter.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "import/word/word_object_classes.h"
#include "tests/support/mtef_bytes.h"
#include "tests/word/cfb_builder.h"
#include "tests/word/doc_builder.h"
#include "tests/word/word_test_support.h"
#include "tests/word/zip_builder.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// The XML fragments in these tests use the prefixes w, m, v, o, r, a and pic without declaring
// them, so the root element has to bind them all. A fragment with a new prefix needs its namespace
// added here.
const char* const k_ns =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// The body goes in as it stands, without escaping, so callers pass finished markup, which may also
// be a bare m:oMath outside a paragraph.
std::string document(const std::string& body) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document ") + k_ns + "><w:body>" + body +
         "</w:body></w:document>";
}

// An empty image_id leaves the shape without its v:imagedata, which is how a test makes an object
// that has no picture. Ids are not checked against the relationships, so one that resolves to
// nothing can be passed on purpose.
std::string ole_object(const std::string& prog_id, const std::string& object_id, const std::string& image_id) {
  std::string shape = "<v:shape>";
  if (!image_id.empty()) shape += "<v:imagedata r:id=\"" + image_id + "\"/>";
  shape += "</v:shape>";
  return "<w:p><w:r><w:object>" + shape + "<o:OLEObject ProgID=\"" + prog_id + "\" r:id=\"" + object_id +
         "\"/></w:object></w:r></w:p>";
}

// A picture that belongs to no equation. It still takes a number of its own in the import, so it
// shifts the names of what follows it.
std::string picture(const std::string& id) {
  return "<w:p><w:r><pic:pic><pic:blipFill><a:blip r:embed=\"" + id + "\"/></pic:blipFill></pic:pic></w:r></w:p>";
}

// The smallest equation that converts: its output file is recognised by the text \C(x).
const char* const k_omath = "<m:oMath><m:r><m:t>x</m:t></m:r></m:oMath>";

// The rows carry no Type attribute, which is enough for objects and pictures looked up by id. A
// test with headers or footers writes its relationships out in full. An empty list gives a
// well-formed part in which no id resolves.
std::string relationships(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (const auto& [id, target] : rows) xml += "<Relationship Id=\"" + id + "\" Target=\"" + target + "\"/>";
  return xml + "</Relationships>";
}

// Makes the compound file of an embedded object with two streams: CompObj and the one under test.
// The octal escape matters, because it ends after three digits, while a hexadecimal one would
// swallow the C of the name as a further digit.
std::string object_part(const std::string& stream_name, const std::string& text) {
  cfb_builder b;
  b.add(root_entry(1));
  b.add(stream_entry("\001CompObj", {1, 2}, 2));
  b.add(stream_entry(stream_name, object_stream(text)));
  const auto bytes = b.build();
  // Built from the iterator pair, so zero bytes inside the compound file are kept; a construction
  // from a plain character pointer would stop at the first one.
  return {bytes.begin(), bytes.end()};
}

// What one import left behind: its return value, the code and lines of its log, and the paths of
// the files it wrote. The out and img paths are filled in whether or not the import created those
// folders.
struct result {
  bool ok = false;
  int32_t code = 0;
  std::vector<std::string> files;
  std::vector<std::string> lines;
  std::string shared_limit;
  fs::path out, img;
};

// Output names come from the fixed base name "paper" and not from the file argument, so a test can
// change the package's own name, such as the case of its extension, and still expect paper_1.tmp.
result run_docx(const std::string& name, const zip_members& members, bool images, const char* file = "paper.docx") {
  const fs::path dir = fresh_folder(name);
  write_zip(dir / file, members);
  result r;
  r.out = dir / "out";
  r.img = dir / "img";
  word_import_log log(true);
  r.ok = word_equation_import((dir / file).string(), r.out.string(), r.img.string(), "paper", images, true, 1, 0, "",
                              &log, &r.files);
  r.code = log.code;
  r.shared_limit = log.shared_limit();
  // The log's first line is left out, so the tests compare only what the import says about
  // equations and pictures. Counting from 1 also copes with an empty log, where an iterator set
  // one past the beginning would not.
  for (size_t i = 1; i < log.lines().size(); ++i) r.lines.push_back(log.lines()[i]);
  return r;
}

using vq::test::read_file;

TEST(docx_importer, ObjectsPicturesAndNumbers) {
  // A picture first shifts the numbers; the equation shares its number with its picture.
  const zip_members members = {
      {"word/document.xml", document(picture("rPic") + ole_object("Equation.DSMT4", "rObj", "rImg") +
                                     ole_object("Equation.3", "rOld", "rImg") +
                                     ole_object("Equation.DSMT4", "rContents", "rImg2"))},
      {"word/_rels/document.xml.rels",
       relationships({{"rPic", "media/image1.png"},
                      {"rObj", "embeddings/oleObject1.bin"},
                      {"rImg", "media/image2.wmf"},
                      {"rOld", "embeddings/oleObject2.bin"},
                      {"rContents", "embeddings/oleObject3.bin"},
                      {"rImg2", "media/image3.emf"}})},
      {"word/media/image1.png", "PNGDATA"},
      {"word/media/image2.wmf", "WMFDATA"},
      {"word/media/image3.emf", "EMFDATA"},
      {"word/embeddings/oleObject1.bin", object_part("Contents", "\\B{one}")},
      {"word/embeddings/oleObject3.bin", object_part("Contents", "\\B{three}")},
  };
  // The same names are expected in both runs: leaving pictures out must not change the numbering,
  // so the plain picture uses up number 1 even when it is not saved.
  for (bool images : {false, true}) {
    const result r = run_docx(images ? "docx_images" : "docx_plain", members, images);
    ASSERT_TRUE(r.ok) << r.code;
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(r.files.size(), 2u);
    EXPECT_EQ(fs::path(r.files[0]).filename(), "paper_2.tmp");
    EXPECT_EQ(read_file(r.files[0]), "\\B{one}");
    EXPECT_EQ(fs::path(r.files[1]).filename(), "paper_3.tmp");
    EXPECT_EQ(read_file(r.files[1]), "\\B{three}");
    // The temporary object files are gone.
    size_t in_out = 0;
    // Adds one for each regular file, as the bool converts to 0 or 1. The total must equal the
    // number of equations, so a leftover object file would raise it above 2.
    for (const auto& e : fs::directory_iterator(r.out)) in_out += e.is_regular_file();
    EXPECT_EQ(in_out, 2u);
    if (images) {
      // A saved picture takes its number from its place in the document and its extension from the
      // relationship's target, so media/image3.emf becomes paper_3.emf.
      EXPECT_EQ(read_file(r.img / "paper_1.png"), "PNGDATA");
      EXPECT_EQ(read_file(r.img / "paper_2.wmf"), "WMFDATA");
      EXPECT_EQ(read_file(r.img / "paper_3.emf"), "EMFDATA");
    } else {
      EXPECT_FALSE(fs::exists(r.img));
    }
  }
}

// The picture folder is made with its first picture: a document without one, or
// a file that is no package at all, leaves none though pictures are asked for.
TEST(docx_importer, ThePictureFolderComesWithAPicture) {
  // Pictures are asked for here, but the object has no v:imagedata, so there is nothing to save
  // and the folder must not appear.
  const result plain = run_docx("docx_no_picture",
                                {{"word/document.xml", document(ole_object("Equation.DSMT4", "rObj", ""))},
                                 {"word/_rels/document.xml.rels", relationships({{"rObj", "embeddings/o.bin"}})},
                                 {"word/embeddings/o.bin", object_part("Contents", "\\B{one}")}},
                                true);
  ASSERT_TRUE(plain.ok) << plain.code;
  EXPECT_EQ(plain.files.size(), 1u);
  EXPECT_FALSE(fs::exists(plain.img));
  // The second case calls the import directly, since run_docx would write a real package.
  const fs::path dir = fresh_folder("docx_not_a_package");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the import opens the file.
  std::ofstream(dir / "paper.docx") << "PK but no package";
  word_import_log log(true);
  std::vector<std::string> files;
  EXPECT_FALSE(word_equation_import((dir / "paper.docx").string(), (dir / "out").string(), (dir / "img").string(),
                                    "paper", true, true, 1, 0, "", &log, &files));
  EXPECT_FALSE(fs::exists(dir / "img"));
}

// The expected text is not written out by hand: the same MTEF bytes are converted directly, and
// the import must give the same equation from the stream inside the package.
TEST(docx_importer, MathTypeObjectsGoThroughTheConverter) {
  // A MathType object's "Equation Native" stream: its header, then MTEF.
  const bytes mtef = cat({v5::header(), v5::line({v5::ch(3, 'x'), v5::ch(1, '='), v5::ch(8, '1')})});
  std::string converted;
  ASSERT_TRUE(convert_mtef_to_vqf(mtef.data(), static_cast<int32_t>(mtef.size()), converted, ImportSettings{}));
  const zip_members members = {
      {"word/document.xml", document(ole_object("Equation.DSMT4", "rObj", ""))},
      {"word/_rels/document.xml.rels", relationships({{"rObj", "embeddings/o.bin"}})},
      {"word/embeddings/o.bin", object_part("Equation Native", std::string(mtef.begin(), mtef.end()))},
  };
  const result r = run_docx("docx_mtef", members, false);
  ASSERT_TRUE(r.ok) << r.code;
  ASSERT_EQ(r.files.size(), 1u);
  const std::string text = read_file(r.files[0]);
  // Only the part from \CONTENT onwards is compared; what stands before it is left out of the
  // comparison.
  const size_t content = converted.find("\\CONTENT");
  // Has to hold before the next line, because substr throws when it is given npos as its start.
  ASSERT_NE(text.find("\\CONTENT"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.find("\\CONTENT")), converted.substr(content));
  EXPECT_NE(text.find("\\S(187)"), std::string::npos) << text;
}

// The codes fall into groups: 8 when a needed part is not found, 10 when the XML is refused, 15
// when an object yields no equation stream, and 16 when the document holds nothing to import. An
// equation the converter refuses is different: the import succeeds with code 0, writes no file and
// says why in the log.
TEST(docx_importer, RefusalsAndTheirCodes) {
  const std::string rels = relationships({{"rObj", "embeddings/o.bin"}});
  const std::string one_object = document(ole_object("Equation.DSMT4", "rObj", ""));
  // One package with its expected outcome. Most faults are made by leaving a part out or misnaming
  // it: "main part case" differs from a good name only in its capital D, since part names are
  // matched by case.
  const struct {
    const char* name;
    zip_members members;
    bool images;
    bool ok;
    int32_t code;
    size_t files;
    // The one log line expected after the first, or null where the row does not check the log.
    const char* message;
  } cases[] = {
      {"no rels", {{"word/document.xml", one_object}}, false, false, 8, 0, nullptr},
      {"main part case", {{"word/Document.xml", one_object}, {"word/_rels/document.xml.rels", rels}}, false, false, 8,
       0, nullptr},
      {"malformed", {{"word/document.xml", "<w:document"}, {"word/_rels/document.xml.rels", rels}}, false, false, 10,
       0, nullptr},
      {"nothing", {{"word/document.xml", document("<w:p/>")}, {"word/_rels/document.xml.rels", rels}}, false,
       false, 16, 0, nullptr},
      {"unresolved id",
       {{"word/document.xml", one_object}, {"word/_rels/document.xml.rels", relationships({})}},
       false, false, 15, 0, nullptr},
      {"no equation stream",
       {{"word/document.xml", one_object},
        {"word/_rels/document.xml.rels", rels},
        {"word/embeddings/o.bin", object_part("Other", "eq")}},
       false, false, 15, 0, nullptr},
      {"mtef refused",
       {{"word/document.xml", one_object},
        {"word/_rels/document.xml.rels", rels},
        {"word/embeddings/o.bin", object_part("Equation Native", "\x05\x01")}},
       false, true, 0, 0, "      Equation 1: This MathType version is not supported: Illegal MathType data"},
      {"missing part", {{"word/document.xml", one_object}, {"word/_rels/document.xml.rels", rels}}, false, false, 8,
       0, nullptr},
      // Word never declares a document type in a part: one that does is refused unread.
      {"document type", {{"word/document.xml", "<!DOCTYPE w:document [<!ENTITY e \"x\">]>" + one_object},
                         {"word/_rels/document.xml.rels", rels}}, false, false, 10, 0, nullptr},
      {"relationships' document type", {{"word/document.xml", one_object},
                                        {"word/_rels/document.xml.rels", "<!DOCTYPE Relationships>" + rels}},
       false, false, 10, 0, nullptr},
  };
  // The rows share one folder name and ask for a fresh folder each time, so no row depends on an
  // earlier one. Expectations are used throughout, with the row's name, so a failing row does not
  // hide the rest.
  for (const auto& c : cases) {
    const result r = run_docx("docx_refusals", c.members, c.images);
    EXPECT_EQ(r.ok, c.ok) << c.name;
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.files.size(), c.files) << c.name;
    // Compares the whole list, so any further line fails the row as well.
    if (c.message) EXPECT_EQ(r.lines, std::vector<std::string>{c.message}) << c.name;
  }
}

// All three objects point to the same part, which is read anew for each of them and gives three
// separate files.
TEST(docx_importer, EquationWithoutItsPictureIsKeptAndTheImportGoesOn) {
  // With images on: an object without "v:imagedata", then one whose picture id
  // resolves to nothing, then a whole one. Every equation is written; the two
  // pictures that cannot be found get a message line each.
  const zip_members members = {
      {"word/document.xml", document(ole_object("Equation.DSMT4", "rObj", "") +
                                     ole_object("Equation.DSMT4", "rObj", "rGone") +
                                     ole_object("Equation.DSMT4", "rObj", "rImg"))},
      {"word/_rels/document.xml.rels",
       relationships({{"rObj", "embeddings/o.bin"}, {"rImg", "media/image1.wmf"}})},
      {"word/embeddings/o.bin", object_part("Contents", "eq")},
      {"word/media/image1.wmf", "WMFDATA"},
  };
  const result r = run_docx("docx_no_picture", members, true);
  ASSERT_TRUE(r.ok) << r.code;
  EXPECT_EQ(r.code, 0);
  ASSERT_EQ(r.files.size(), 3u);
  // The two equations without a picture keep numbers 1 and 2, so the third equation and its
  // picture agree on number 3.
  EXPECT_EQ(fs::path(r.files[2]).filename(), "paper_3.tmp");
  EXPECT_EQ(read_file(r.img / "paper_3.wmf"), "WMFDATA");
  EXPECT_FALSE(fs::exists(r.img / "paper_1.wmf"));
  // The same words serve both cases: an object that names no picture and an id that resolves to
  // nothing.
  const std::string skipped = "      This Image file format is not supported";
  EXPECT_EQ(r.lines, (std::vector<std::string>{skipped, skipped, "      To: " + (r.img / "paper_3.wmf").string()}));
}

// Numbers run through Office Math and embedded objects in document order: 1 for the inline
// element, 2 and 3 for the pair in the m:oMathPara, 4 for the object.
TEST(docx_importer, OfficeMathElementsAreRecordsOfTheirOwn) {
  // One inline element and a paragraph of two: three numbers, then the object.
  const zip_members members = {
      {"word/document.xml",
       document(std::string("<w:p>") + k_omath + "</w:p><m:oMathPara>" + k_omath + k_omath + "</m:oMathPara>" +
                ole_object("Equation.DSMT4", "rObj", ""))},
      {"word/_rels/document.xml.rels", relationships({{"rObj", "embeddings/o.bin"}})},
      {"word/embeddings/o.bin", object_part("Contents", "fourth")},
  };
  // The package name has its extension in capitals, which the import must accept.
  const result r = run_docx("docx_omml", members, false, "Paper.DOCX");
  ASSERT_TRUE(r.ok) << r.code;
  ASSERT_EQ(r.files.size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fs::path(r.files[i]).filename(), "paper_" + std::to_string(i + 1) + ".tmp");
    EXPECT_NE(read_file(r.files[i]).find("\\C(x)"), std::string::npos) << read_file(r.files[i]);
  }
  EXPECT_EQ(read_file(r.files[3]), "fourth");
  // Equations of the body that convert cleanly leave no message.
  EXPECT_TRUE(r.lines.empty());
}

TEST(docx_importer, EmptyAndRefusedOfficeMathAreSkippedAndNamed) {
  // LibreOffice writes an empty formula as an element with nothing in it; runs
  // without text hold nothing either. Each is skipped with a line that says it
  // is empty, and is not counted as unread. A matrix wider than the editor
  // holds is refused by the reader: its line names the equation and the reason,
  // and it is counted. All of them use up their numbers.
  std::string wide = "<m:oMath><m:m><m:mr>";
  // One row of 33 cells. The count has to stay above the widest matrix the converter accepts, or
  // the third equation would convert and the numbers checked below would change.
  for (int i = 0; i < 33; ++i) wide += "<m:e><m:r><m:t>1</m:t></m:r></m:e>";
  wide += "</m:mr></m:m></m:oMath>";
  // Holds run properties and control properties but no text, so formatting alone must not count as
  // content.
  const std::string blank_run = "<m:oMath><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t></m:t></m:r><m:ctrlPr/></m:oMath>";
  const zip_members members = {
      {"word/document.xml", document("<m:oMath/>" + blank_run + wide + k_omath)},
      {"word/_rels/document.xml.rels", relationships({})},
  };
  // Runs the import without run_docx because the test needs log.unreadable(), which the result
  // does not carry.
  const fs::path dir = fresh_folder("docx_omml_skipped");
  write_zip(dir / "p.docx", members);
  word_import_log log(true);
  std::vector<std::string> files;
  ASSERT_TRUE(word_equation_import((dir / "p.docx").string(), (dir / "out").string(), (dir / "img").string(), "p",
                                   false, true, 1, 0, "", &log, &files));
  ASSERT_EQ(files.size(), 1u);
  // Numbers 1 to 3 went to the two empty equations and the matrix, so the only file written is
  // number 4.
  EXPECT_EQ(fs::path(files[0]).filename(), "p_4.tmp");
  // Only the matrix counts; the two empty equations do not.
  EXPECT_EQ(log.unreadable(), 1);
  // The reader's own reason, whatever its words.
  word_import_log quiet(false);
  std::string unused;
  // Converts the matrix again with a log of its own, so the lines compared below are not added to.
  // The reason is fetched straight after this failure, since conversion_failure_text takes no
  // argument to say which conversion is meant.
  ASSERT_FALSE(convert_omml_to_vqf(wide, ImportSettings{}, quiet, unused));
  const std::string reason = conversion_failure_text();
  ASSERT_FALSE(reason.empty());
  const std::vector<std::string> lines(log.lines().begin() + 1, log.lines().end());
  EXPECT_EQ(lines, (std::vector<std::string>{"      Equation 1: The equation is empty: there is nothing in it to show",
                                             "      Equation 2: The equation is empty: there is nothing in it to show",
                                             "      Equation 3: This MS Word Equation is not supported: " + reason}));
}

// What holds something is not empty: a space, an empty slot of a construct.
TEST(docx_importer, OfficeMathWithAnythingInItIsNotEmpty) {
  // The first holds a single preserved space, the second a fraction whose two slots are both
  // empty.
  for (const char* math : {"<m:oMath><m:r><m:t xml:space=\"preserve\"> </m:t></m:r></m:oMath>",
                           "<m:oMath><m:f><m:num/><m:den/></m:f></m:oMath>"}) {
    const zip_members members = {{"word/document.xml", document(math)},
                                 {"word/_rels/document.xml.rels", relationships({})}};
    const result r = run_docx("docx_omml_not_empty", members, false);
    // Only the wording is checked. Whether such an equation converts, or is refused for another
    // reason, is left open here.
    for (const std::string& line : r.lines) EXPECT_EQ(line.find("is empty"), std::string::npos) << math;
  }
}

// Equations 1 and 3 break a limit and 2 and 4 do not, so the files left are paper_2 and paper_4. A
// refusal must not end the import or disturb the numbers after it.
TEST(docx_importer, OfficeMathPastTheLimitsIsRefusedByNameAndTheOthersRead) {
  // Nested 20,000 deep; a row of 64 KB of runs; a text of a million letters; a plain equation.
  std::string deep = "<m:oMath>";
  // Each level opens two elements, so the XML itself is 40,000 elements deep here, far beyond the
  // 256 levels the message names. The closing loop below has to run the same number of times.
  for (int i = 0; i < 20000; ++i) deep += "<m:d><m:e>";
  deep += "<m:r><m:t>x</m:t></m:r>";
  for (int i = 0; i < 20000; ++i) deep += "</m:e></m:d>";
  deep += "</m:oMath>";
  // The size is counted in bytes of XML, not in parts of the equation. A pair of runs takes 46
  // bytes, so 65,536 bytes need 1,425 pairs, or 2,850 runs, well under the limit of 200,000 parts.
  std::string row = "<m:oMath>";
  while (row.size() < 64 * 1024) row += "<m:r><m:t>a</m:t></m:r><m:r><m:t>+</m:t></m:r>";
  row += "</m:oMath>";
  // The shift gives 1,048,576 letters in a single run, so the size limit is passed with hardly any
  // nesting.
  const std::string long_text = "<m:oMath><m:r><m:t>" + std::string(1 << 20, 'x') + "</m:t></m:r></m:oMath>";
  const zip_members members = {
      {"word/document.xml", document("<w:p>" + deep + "</w:p><w:p>" + row + "</w:p><w:p>" + long_text + "</w:p><w:p>" +
                                     k_omath + "</w:p>")},
      {"word/_rels/document.xml.rels", relationships({})},
  };
  const result r = run_docx("docx_omml_limits", members, false);
  ASSERT_TRUE(r.ok) << r.code;
  EXPECT_EQ(r.code, 0);
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(fs::path(r.files[0]).filename(), "paper_2.tmp");
  EXPECT_NE(read_file(r.files[0]).find("\\C(a)"), std::string::npos);
  EXPECT_EQ(fs::path(r.files[1]).filename(), "paper_4.tmp");
  const std::vector<std::string> lines = {
      "      Equation 1: This MS Word Equation is not supported: The equation is nested too deeply: Velmorant keeps at most 256 "
      "levels of nesting.",
      "      Equation 3: This MS Word Equation is not supported: The equation is too large: Velmorant opens equations of at most "
      "200000 parts."};
  EXPECT_EQ(r.lines, lines);
  // Two limits passed: no one limit is the document's.
  EXPECT_EQ(r.shared_limit, "");
}

// The counterpart of the test above: the depths 300 and 400 differ, but both pass the limit of
// 256, so the log can name one limit for the whole document.
TEST(docx_importer, EquationsThatAllPassOneLimitShareIt) {
  // Wraps a single x in the given number of nested delimiters, with as many closing tags as
  // opening ones.
  auto nested = [](int depth) {
    std::string math = "<w:p><m:oMath>";
    for (int i = 0; i < depth; ++i) math += "<m:d><m:e>";
    math += "<m:r><m:t>x</m:t></m:r>";
    for (int i = 0; i < depth; ++i) math += "</m:e></m:d>";
    return math + "</m:oMath></w:p>";
  };
  const zip_members members = {{"word/document.xml", document(nested(300) + nested(400))},
                               {"word/_rels/document.xml.rels", relationships({})}};
  const result r = run_docx("docx_omml_one_limit", members, false);
  EXPECT_TRUE(r.files.empty());
  // The shared text is the limit alone, without the number or the prefix that an equation's own
  // log line carries.
  EXPECT_EQ(r.shared_limit, "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.");
}

}  // namespace

namespace {

// Like document(), but with a root element of the caller's choice and no w:body around the
// content, as headers, notes and comments need.
std::string part(const char* root, const std::string& body) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:") + root + " " + k_ns + ">" + body + "</w:" + root +
         ">";
}

// Numbering goes on from the body through header, footer, footnotes, endnotes and comments, giving
// 1 to 6. The header and footer are listed in the relationships with their types, while the notes
// and comments are not listed and are read all the same.
TEST(docx_importer, EquationsOutsideTheBodyAreImportedAndNamed) {
  const std::string omath = std::string("<w:p>") + k_omath + "</w:p>";
  const zip_members members = {
      {"word/document.xml", document(omath)},
      {"word/_rels/document.xml.rels",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rH\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
       "Target=\"header1.xml\"/><Relationship Id=\"rF\" "
       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer2.xml\"/>"
       "</Relationships>"},
      {"word/header1.xml", part("hdr", omath)},
      {"word/footer2.xml", part("ftr", omath)},
      {"word/footnotes.xml", part("footnotes", "<w:footnote w:id=\"1\">" + omath + "</w:footnote>")},
      {"word/endnotes.xml", part("endnotes", "<w:endnote w:id=\"1\">" + omath + "</w:endnote>")},
      {"word/comments.xml", part("comments", "<w:comment w:id=\"0\">" + omath + "</w:comment>")},
  };
  const result r = run_docx("docx_parts", members, false);
  ASSERT_TRUE(r.ok) << r.code;
  ASSERT_EQ(r.files.size(), 6u);
  EXPECT_EQ(fs::path(r.files[5]).filename(), "paper_6.tmp");
  // The list starts at 2 because an equation in the body gets no line about its place.
  const std::vector<std::string> named = {"      Equation 2 is in a header", "      Equation 3 is in a footer",
                                          "      Equation 4 is in a footnote", "      Equation 5 is in an endnote",
                                          "      Equation 6 is in a comment"};
  EXPECT_EQ(r.lines, named);
}

// The two objects show the difference between unread and altered: the first gives no file and is
// counted, the second is written with a replaced character, gets a warning and is not counted.
TEST(docx_importer, UnreadableEquationsAreCountedAndNamedWithTheReason) {
  // An MTEF version the converter does not read, and an equation whose character it replaces.
  const bytes bad = {9, 1, 0, 6, 0};
  const bytes odd = cat({v5::header(), v5::line({v5::ch(3, 0xE000)})});
  const zip_members members = {
      {"word/document.xml", document(ole_object("Equation.DSMT4", "rBad", "") + ole_object("Equation.DSMT4", "rOdd", ""))},
      {"word/_rels/document.xml.rels", relationships({{"rBad", "embeddings/b.bin"}, {"rOdd", "embeddings/o.bin"}})},
      {"word/embeddings/b.bin", object_part("Equation Native", std::string(bad.begin(), bad.end()))},
      {"word/embeddings/o.bin", object_part("Equation Native", std::string(odd.begin(), odd.end()))},
  };
  const fs::path dir = fresh_folder("docx_unreadable");
  write_zip(dir / "p.docx", members);
  word_import_log log(true);
  std::vector<std::string> files;
  ASSERT_TRUE(word_equation_import((dir / "p.docx").string(), (dir / "out").string(), (dir / "img").string(), "p",
                                   false, true, 1, 0, "", &log, &files));
  // The one file is that of the second object, since the first was refused.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(log.unreadable(), 1);
  // The log is asked by output path, so the string must be the one the import put in the list.
  EXPECT_TRUE(log.replaced_characters(files[0]));
  // Checks the fixed beginning only; the reason after it comes from the converter.
  EXPECT_NE(log.text().find("This MathType version is not supported: "), std::string::npos) << log.text();
  // The leading line break makes sure the warning starts a line of its own.
  EXPECT_NE(log.text().find("\n      Equation 2: Warning: "), std::string::npos) << log.text();
}

}  // namespace

#include "batch/convert/CBatchConverter.h"

namespace {

// One converter takes all three documents, so its totals add up: one_bad gives 0 of 1 with 1
// unread equation, half gives 1 of 2 with 2 unread, and only_empty raises the files to 3 but
// leaves the unread count at 2.
TEST(docx_importer, BatchSummaryCountsUnreadableEquationsAndEmptyDocuments) {
  const bytes bad = {9, 1, 0, 6, 0};
  const bytes good = cat({v5::header(), v5::line({v5::ch(3, 'x')})});
  // Both object parts and both relationships are always written; with_good decides only whether
  // the document refers to the good one.
  auto package = [&](const fs::path& file, bool with_good) {
    std::string body = ole_object("Equation.DSMT4", "rBad", "");
    zip_members members = {
        {"word/embeddings/b.bin", object_part("Equation Native", std::string(bad.begin(), bad.end()))},
        {"word/embeddings/g.bin", object_part("Equation Native", std::string(good.begin(), good.end()))},
    };
    if (with_good) body += ole_object("Equation.DSMT4", "rGood", "");
    members.push_back({"word/document.xml", document(body)});
    members.push_back({"word/_rels/document.xml.rels",
                       relationships({{"rBad", "embeddings/b.bin"}, {"rGood", "embeddings/g.bin"}})});
    write_zip(file, members);
  };
  const fs::path dir = fresh_folder("docx_batch_summary");
  package(dir / "one_bad.docx", false);
  package(dir / "half.docx", true);
  batch_settings s;
  s.output_folder = (dir / "out").string();
  s.target = target_native;
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter converter(s);
    // A document whose only equation could not be read is not converted.
    EXPECT_FALSE(converter.ConvertWordFile((dir / "one_bad.docx").string()));
    // This text differs from the one for only_empty below: here an equation was found and could
    // not be read, there nothing was left to read.
    EXPECT_EQ(converter.ErrorText(), "No equation could be read");
    EXPECT_EQ(converter.SummaryText(), "0 of 1 files converted, 1 equation could not be read");
    EXPECT_TRUE(converter.ConvertWordFile((dir / "half.docx").string()));
    // A document whose only equation is empty had none to read.
    write_zip(dir / "only_empty.docx",
              {{"word/document.xml", document("<m:oMath/>")}, {"word/_rels/document.xml.rels", relationships({})}});
    EXPECT_FALSE(converter.ConvertWordFile((dir / "only_empty.docx").string()));
    EXPECT_EQ(converter.ErrorText(), "No equation data in the file");
    EXPECT_EQ(converter.SummaryText(), "1 of 3 files converted, 2 equations could not be read");
  }
  // Read after the block above has destroyed the converter. The summary must stand on a line of
  // its own, with a carriage return and line feed on both sides.
  const std::string log = vq::test::read_file(dir / "run.log");
  EXPECT_NE(log.find("\r\n1 of 3 files converted, 2 equations could not be read\r\n"), std::string::npos) << log;
}

// The package whose document declared ten entities of ten references to the next,
// one of them in an Office Math text ("entity bomb"): a batch run of it ran past a
// minute under the sanitizers, in the parser's expansion of it. Refused unread.
TEST(docx_importer, ADocumentTypeInTheDocumentIsRefusedUnread) {
  // Uses a stored package from the test data and goes through ConvertFile, so choosing the
  // importer for the file is covered as well.
  const fs::path dir = fresh_folder("docx_entity_bomb");
  batch_settings s;
  s.output_folder = (dir / "out").string();
  s.target = target_native;
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter converter(s);
    EXPECT_FALSE(converter.ConvertFile((vq::test::data_dir() / "word" / "word-entity-bomb.docx").string()));
    EXPECT_EQ(converter.ErrorText(), "XML Parser error");
    // The document is refused before its equations are looked at, so the summary counts no unread
    // ones.
    EXPECT_EQ(converter.SummaryText(), "0 of 1 files converted");
  }
  // The output folder may be absent or empty. The exists test has to come first, because is_empty
  // can throw for a path that is not there.
  EXPECT_FALSE(fs::exists(dir / "out") && !fs::is_empty(dir / "out"));
}

// Office Math that the converter finds empty (only Word's own marks in it,
// which the scan takes for content) is skipped as every empty equation is:
// one line in the log, in the same words, and no count of unread equations.
TEST(docx_importer, AnEquationTheConverterFindsEmptyIsSkippedAsEmpty) {
  const std::string marks_only =
      "<m:oMath><w:bookmarkStart w:id=\"0\" w:name=\"e\"/><w:bookmarkEnd w:id=\"0\"/></m:oMath>";
  // The x sits in an ordinary Word run and not in an Office Math run, and the converter is
  // expected to find nothing to show in it.
  const std::string word_run = "<m:oMath><w:r><w:t>x</w:t></w:r></m:oMath>";
  const fs::path dir = fresh_folder("docx_converter_empty");
  write_zip(dir / "p.docx", {{"word/document.xml", document("<m:oMath/>" + marks_only + word_run + k_omath)},
                             {"word/_rels/document.xml.rels", relationships({})}});
  batch_settings s;
  s.output_folder = (dir / "out").string();
  s.target = target_native;
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  {
    CBatchConverter converter(s);
    convert_batch_files(converter, {(dir / "p.docx").string()}, true);
    // Three of the four equations were skipped, but none counts as unread, so the summary has no
    // second clause.
    EXPECT_EQ(converter.SummaryText(), "1 of 1 files converted");
  }
  const std::string empty = ": The equation is empty: there is nothing in it to show\r\n";
  // The search text is one unbroken block from the first skipped equation to the output path, so a
  // second line for any of them would make it fail. The fourth equation keeps its number in
  // p_4.vqf.
  EXPECT_NE(vq::test::read_file(dir / "run.log")
                .find("\r\n      Equation 1" + empty + "      Equation 2" + empty + "      Equation 3" + empty +
                      "      To: " + (dir / "out" / "p_4.vqf").string() + "\r\n"),
            std::string::npos)
      << vq::test::read_file(dir / "run.log");
}

}  // namespace
