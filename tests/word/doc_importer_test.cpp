/*
 * Runs the whole equation import on documents made by build_doc, and on two stored ones, then
 * checks the files written, the log lines and the result code. Most tests describe a doc_layout
 * and hand it to run_import, which writes it to disk, imports it and collects the outcome. The
 * layouts vary one matter at a time: numbering, refusals, picture formats, existing files or
 * damaged tables. One test leaves the importer out and feeds property bytes straight to
 * doc_character_runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "import/word/doc_character_runs.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "import/word/word_object_classes.h"
#include "tests/word/cfb_builder.h"
#include "tests/word/doc_builder.h"
#include "tests/word/word_test_support.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// What a test can look at after an import. Success and code are kept apart because an import can
// succeed and still leave a code, as with a picture that already exists.
struct import_result {
  bool ok = false;
  int32_t code = 0;
  std::vector<std::string> files;
  std::vector<std::string> lines;
  fs::path out, img;
};

// Writes the layout as paper.doc and imports it into out and img beside it. A test that has
// prepared files in a folder passes that folder as reuse; otherwise the run asks for a fresh one.
import_result run_import(const std::string& name, const doc_layout& layout, bool images = false, bool rename = true,
                         const fs::path& reuse = {}) {
  import_result r;
  const fs::path dir = reuse.empty() ? fresh_folder(name) : reuse;
  write_bytes(dir / "paper.doc", build_doc(layout));
  r.out = dir / "out";
  r.img = dir / "img";
  word_import_log log(true);
  r.ok = word_equation_import((dir / "paper.doc").string(), r.out.string(), r.img.string(), "paper", images, rename,
                              1, 0, "", &log, &r.files);
  r.code = log.code;
  // Leaves out the first log line, so expected messages start with the second. An empty log gives
  // an empty list.
  for (size_t i = 1; i < log.lines().size(); ++i) r.lines.push_back(log.lines()[i]);
  return r;
}

using vq::test::read_file;

doc_object own_object(uint32_t number, const std::string& text) {
  return {number, k_equation_object_class_id, object_stream(text), true};
}

// The importer refuses this content as illegal MathType data. That makes it the object for tests
// in which an equation uses up a number but yields no file.
doc_object mathtype_object(uint32_t number) {
  return {number, k_mathtype_class_id, object_stream("\x05\x01\x00\x06"), true};
}

// "a", an object, its picture, "b" for each object number given.
doc_piece_layout text_with_objects(const std::vector<std::pair<uint32_t, uint32_t>>& objects, bool compressed = true) {
  doc_piece_layout p;
  p.compressed = compressed;
  // Pairs of an object number and the offset of its picture in the data stream. One pair adds four
  // characters.
  for (const auto& [object, picture] : objects) {
    p.chars.push_back(plain_char('a'));
    p.chars.push_back(object_separator(object));
    p.chars.push_back(picture_char(picture));
    p.chars.push_back(plain_char('b'));
  }
  return p;
}

TEST(doc_importer, WritesEachEquationAndItsPicture) {
  doc_layout layout;
  const auto emf = bytes_of("EMF bytes, as they are");
  const auto wmf = bytes_of("WMF bytes that were deflated, deflated, deflated");
  layout.data = picture_record(0xF01A, 0x3D4, 0xFE, emf);
  // The second record starts where the first ends: 68 bytes of picture header, 44 of shape
  // container and 128 of store entry put it at 240. The second piece is UTF-16, so both text
  // encodings are read in one run.
  const uint32_t second = static_cast<uint32_t>(layout.data.size());
  // The instance 0x217 is odd, so this record carries two identifiers before its data, while the
  // first, with 0x3D4, has one. The compression byte differs as well: 0 for deflated data, 0xFE
  // for data stored as it is.
  const auto wmf_record = picture_record(0xF01B, 0x217, 0, deflate_bytes(wmf));
  layout.data.insert(layout.data.end(), wmf_record.begin(), wmf_record.end());
  layout.pieces = {text_with_objects({{100, 0}}), text_with_objects({{200, second}}, false)};
  layout.objects = {own_object(100, "\\B{x}"), own_object(200, "\\B{y}")};
  const import_result r = run_import("two", layout, true);
  ASSERT_TRUE(r.ok) << r.code;
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(r.files[0], (r.out / "paper_1.tmp").string());
  EXPECT_EQ(read_file(r.files[0]), "\\B{x}");
  EXPECT_EQ(read_file(r.files[1]), "\\B{y}");
  EXPECT_EQ(read_bytes(r.img / "paper_1.emf"), emf);
  EXPECT_EQ(read_bytes(r.img / "paper_2.wmf"), wmf);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"      To: " + (r.img / "paper_1.emf").string(),
                                               "      To: " + (r.img / "paper_2.wmf").string()}));
}

TEST(doc_importer, NumbersFollowPictureCharacters) {
  // A refused MathType object uses up its number at its picture; a chart uses
  // none; an object met while one is pending closes that one's number.
  doc_layout layout;
  layout.has_data = false;
  // Object 1 is refused but takes number 1, and the chart takes none. Object 3 is pending when 4
  // arrives, so it is closed as number 2, and 4 gets number 3 at the last picture.
  doc_piece_layout p = text_with_objects({{1, 0}, {2, 0}});
  p.chars.push_back(object_separator(3));
  p.chars.push_back(object_separator(4));
  p.chars.push_back(picture_char(0));
  layout.pieces = {p};
  layout.objects = {mathtype_object(1), {2, parse_class_id("{00020803-0000-0000-C000-000000000046}"),
                                       object_stream("chart"), true},
                  own_object(3, "three"), own_object(4, "four")};
  const import_result r = run_import("numbers", layout);
  ASSERT_TRUE(r.ok) << r.code;
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(fs::path(r.files[0]).filename(), "paper_2.tmp");
  EXPECT_EQ(read_file(r.files[0]), "three");
  EXPECT_EQ(fs::path(r.files[1]).filename(), "paper_3.tmp");
  EXPECT_EQ(r.lines, std::vector<std::string>{"      Equation 1: This MathType version is not supported: Illegal MathType data"});
}

TEST(doc_importer, RefusalsAndTheirCodes) {
  // The other layouts are copies of this one with a single change, so a differing result can only
  // come from that change.
  doc_layout good;
  good.has_data = false;
  good.pieces = {text_with_objects({{7, 0}})};
  good.objects = {own_object(7, "eq")};
  doc_layout complex = good;
  complex.flags |= 0x0004;
  doc_layout no_table = good;
  // The flags still ask for 1Table, but the stream is stored under another name.
  no_table.has_table = false;
  doc_layout old = good;
  old.nfib = 104;
  doc_layout empty = good;
  empty.pieces = {doc_piece_layout{{plain_char('a'), plain_char('b')}, true}};
  doc_layout missing = good;
  missing.objects = {};
  doc_layout refused_only = good;
  // The only object is refused. The import still succeeds with code 0, leaving one message and no
  // file, unlike an object whose storage is missing, which ends with code 16.
  refused_only.objects = {mathtype_object(7)};
  const struct {
    const char* name;
    const doc_layout* layout;
    bool ok;
    int32_t code;
    size_t messages;
  } cases[] = {{"good", &good, true, 0, 0},       {"complex", &complex, false, 14, 0},
               {"no_table", &no_table, false, 13, 0}, {"old", &old, false, 0, 0},
               {"empty", &empty, false, 16, 0},   {"missing", &missing, false, 16, 1},
               {"refused_only", &refused_only, true, 0, 1}};
  for (const auto& c : cases) {
    const import_result r = run_import(c.name, *c.layout);
    EXPECT_EQ(r.ok, c.ok) << c.name;
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.lines.size(), c.messages) << c.name;
    EXPECT_EQ(r.files.size(), c.name == std::string("good") ? 1u : 0u) << c.name;
  }
}

TEST(doc_importer, PictureFormats) {
  const auto pict = bytes_of("PICT picture data");
  const struct {
    const char* name;
    std::vector<uint8_t> record;
    const char* file;  // nullptr: none written
    std::vector<uint8_t> expected;
  } cases[] = {
      {"pict_deflated", picture_record(0xF01C, 0x542, 0, deflate_bytes(pict)), "paper_1.pict",
       [&] {
         // Deflated PICT data comes out with 512 zero bytes in front. The uncompressed case below
         // is written without them.
         std::vector<uint8_t> v(512, 0);
         v.insert(v.end(), pict.begin(), pict.end());
         return v;
       }()},
      {"pict_plain", picture_record(0xF01C, 0x542, 0xFE, pict), "paper_1.pict", pict},
      {"png", picture_record(0xF01E, 0x6E0, 0, bytes_of("\x89PNG")), nullptr, {}},
      {"bad_inflate", picture_record(0xF01A, 0x3D4, 0, bytes_of("not zlib")), nullptr, {}},
      {"no_records", [] {
         std::vector<uint8_t> v(68, 0);
         // The length promises 8 bytes after the header, and the one record type given there is
         // 0xF00A, so no BLIP can be found.
         put32(v, 0, 68 + 8);
         put16(v, 4, 68);
         put16(v, 70, 0xF00A);
         return v;
       }(), nullptr, {}},
  };
  for (const auto& c : cases) {
    doc_layout layout;
    layout.data = c.record;
    // Both objects point at the same picture. Whatever happens to it, both equations must be
    // written and numbered.
    layout.pieces = {text_with_objects({{5, 0}, {6, 0}})};
    layout.objects = {own_object(5, "e1"), own_object(6, "e2")};
    const import_result r = run_import(c.name, layout, true);
    ASSERT_TRUE(r.ok) << c.name;
    EXPECT_EQ(r.files.size(), 2u) << c.name;
    EXPECT_EQ(fs::path(r.files[1]).filename(), "paper_2.tmp") << c.name;
    if (c.file) {
      EXPECT_EQ(read_bytes(r.img / c.file), c.expected) << c.name;
    } else {
      // The picture folder must not appear until there is a picture to write.
      EXPECT_FALSE(fs::exists(r.img)) << c.name;  // no picture, no folder
      EXPECT_EQ(r.lines.front(), "      This Image file format is not supported") << c.name;
    }
  }
}

TEST(doc_importer, ExistingPictureWithoutRenameEndsThePiece) {
  doc_layout layout;
  layout.data = picture_record(0xF01A, 0x3D4, 0xFE, bytes_of("emf"));
  layout.pieces = {text_with_objects({{5, 0}, {6, 0}}), text_with_objects({{7, 0}})};
  layout.objects = {own_object(5, "e1"), own_object(6, "e2"), own_object(7, "e3")};
  const fs::path dir = fresh_folder("exists");
  fs::create_directories(dir / "img");
  // The name the first picture would get. With renaming off, the import must leave this file
  // alone.
  write_bytes(dir / "img" / "paper_1.emf", bytes_of("old"));
  // The prepared folder has to be passed in, as run_import would otherwise ask for a fresh one.
  const import_result r = run_import("exists", layout, true, false, dir);
  // The first piece stops at the first picture; the second piece goes on.
  EXPECT_EQ(r.code, 17);
  ASSERT_TRUE(r.ok);
  // Of the three objects, the second comes after the stop in its piece and is not reached, which
  // leaves two files.
  EXPECT_EQ(r.files.size(), 2u);
  EXPECT_EQ(read_bytes(dir / "img" / "paper_1.emf"), bytes_of("old"));
}

// The cases check how many bytes are skipped after a property code, since one wrong step misreads
// everything after it. Codes are stored low byte first, so 55 08 is 0x0855. Most cases end with a
// known property that is found only if the one before it was skipped at the right length.
TEST(doc_importer, SprmOperands) {
  const struct {
    const char* name;
    std::vector<uint8_t> chpx;
    uint8_t special, ole2;
    uint32_t location;
  } cases[] = {
      {"bare last sprm", {0x55, 0x08}, 0, 0, 0},
      {"special", {0x55, 0x08, 0x01}, 1, 0, 0},
      {"picture location sets special", {0x03, 0x6A, 0x10, 0x20, 0x00, 0x00}, 1, 0, 0x2010},
      {"one-byte unknown sprm", {0x99, 0x29, 0x7F, 0x0A, 0x08, 0x01}, 0, 1, 0},
      {"two-byte operand", {0x04, 0x48, 0x0A, 0x08, 0x0A, 0x08, 0x01}, 0, 1, 0},
      {"length-prefixed", {0x47, 0xCA, 0x02, 0x55, 0x08, 0x0A, 0x08, 0x01}, 0, 1, 0},
      {"CA31 rounding", {0x31, 0xCA, 0x09, 1, 2, 3, 4, 5, 6, 7, 8, 0x55, 0x08, 0x01}, 1, 0, 0},
      {"no operand", {0x33, 0x2A, 0x55, 0x08, 0x01}, 1, 0, 0},
  };
  for (const auto& c : cases) {
    doc_char_properties props;
    doc_character_runs::apply_sprms(c.chpx, props);
    EXPECT_EQ(props.special, c.special) << c.name;
    EXPECT_EQ(props.ole2, c.ole2) << c.name;
    EXPECT_EQ(props.location, c.location) << c.name;
  }
}

TEST(doc_importer, DamagedDocumentsFailCleanly) {
  doc_layout layout;
  layout.data = picture_record(0xF01A, 0x3D4, 0, deflate_bytes(bytes_of("emf data emf data")));
  layout.pieces = {text_with_objects({{5, 0}, {6, 0}}), text_with_objects({{7, 0}}, false)};
  layout.objects = {own_object(5, "e1"), own_object(6, "e2"), mathtype_object(7)};
  const std::vector<uint8_t> valid = build_doc(layout);
  const fs::path dir = fresh_folder("damaged");
  // A fixed seed gives the same damage in every run, so a failing round can be repeated.
  std::mt19937 rng(11);
  for (int round = 0; round < 150; ++round) {
    std::vector<uint8_t> bytes = valid;
    for (int k = 0; k < 6; ++k) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
    write_bytes(dir / "d.doc", bytes);
    word_import_log log(false);
    std::vector<std::string> files;
    const bool ok = word_equation_import((dir / "d.doc").string(), (dir / "out").string(), (dir / "img").string(),
                                         "d", true, true, 1, 0, "", &log, &files);
    // The layout has three objects, so a failed import may not report more files than that.
    if (!ok) EXPECT_TRUE(files.size() <= 3);
    // A path may be listed only if its file was really written.
    for (const auto& f : files) EXPECT_TRUE(fs::exists(f));
    // Clears the output between rounds. A file left from an earlier round would otherwise satisfy
    // the existence check or get in the way of the next import.
    fs::remove_all(dir / "out");
    fs::remove_all(dir / "img");
  }
}

}  // namespace

namespace {

TEST(doc_importer, EmptyWordDocumentStreamIsAnOldDocument) {
  const fs::path dir = fresh_folder("empty_stream");
  cfb_builder b;
  b.add(root_entry(1));
  // With no bytes there is no version number to read. The result must match that of an old
  // document in the refusal table: failure with code 0.
  b.add(stream_entry("WordDocument", {}, 2));
  b.add(stream_entry("1Table", {1, 2, 3}));
  b.write(dir / "e.doc");
  word_import_log log(false);
  std::vector<std::string> files;
  EXPECT_FALSE(word_equation_import((dir / "e.doc").string(), (dir / "out").string(), (dir / "img").string(), "e",
                                    false, false, 1, 0, "", &log, &files));
  EXPECT_EQ(log.code, 0);
}

}  // namespace

namespace {

// LibreOffice's .doc (tests/data/word/equations_in_notes.doc, saved from
// equations_in_notes.fodt) holds an equation in the body, one in a footnote
// and one in the page header: the two outside the main text are named.
TEST(doc_importer, EquationsOutsideTheMainTextAreNamed) {
  const fs::path dir = fresh_folder("doc_notes");
  word_import_log log(true);
  std::vector<std::string> files;
  ASSERT_TRUE(word_equation_import((vq::test::data_dir() / "word" / "equations_in_notes.doc").string(),
                                   (dir / "out").string(), (dir / "img").string(), "notes", false, true, 1, 0, "",
                                   &log, &files))
      << log.code;
  EXPECT_EQ(files.size(), 3u);
  std::vector<std::string> named;
  // Only the lines that name a place are picked out, so other messages in the log do not affect
  // the comparison.
  for (const std::string& line : log.lines())
    if (line.find(" is in ") != std::string::npos) named.push_back(line);
  EXPECT_EQ(named, (std::vector<std::string>{"      Equation 2 is in a footnote",
                                             "      Equation 3 is in a header or footer"}));
}

}  // namespace

namespace {

// A damaged piece table cannot make the walk longer than the document: a piece
// that claims a hundred million characters ends at the stream's end, and a piece
// that maps another's bytes again finds nothing new in them.
TEST(doc_importer, TheWalkIsNoLongerThanTheDocument) {
  doc_layout layout;
  layout.has_data = false;
  doc_piece_layout claiming = text_with_objects({{1, 0}});
  // The piece holds four characters but its range runs to 100000000. The piece after it repeats
  // that range over the same bytes, so the table claims 200000000 characters in all.
  claiming.claimed = 100000000;
  doc_piece_layout again;
  again.over_previous = true;
  layout.pieces = {claiming, again};
  layout.objects = {own_object(1, "\\B{x}")};
  const import_result r = run_import("walk_claims", layout);
  ASSERT_TRUE(r.ok) << r.code;
  // One file shows that the object is found despite the false range and is not counted again
  // through the second piece.
  ASSERT_EQ(r.files.size(), 1u);
  EXPECT_EQ(read_file(r.files[0]), "\\B{x}");
}

// The document found by fuzzing whose walk took a minute: its pieces claim far
// more than its 14 KB hold. What it holds is read as before.
TEST(doc_importer, TheDocumentWhoseWalkTookAMinuteIsAnswered) {
  const fs::path dir = fresh_folder("walk_slow");
  word_import_log log(true);
  std::vector<std::string> files;
  EXPECT_TRUE(word_equation_import((vq::test::data_dir() / "word" / "word-document-walk-slow.doc").string(),
                                   (dir / "out").string(), (dir / "img").string(), "slow", false, true, 1, 0, "",
                                   &log, &files));
  EXPECT_EQ(log.code, 0);
  ASSERT_EQ(files.size(), 2u);
  // Equation 1 is refused but uses up its number, so the files begin at 2.
  EXPECT_EQ(fs::path(files[0]).filename(), "slow_2.tmp");
  EXPECT_EQ(fs::path(files[1]).filename(), "slow_3.tmp");
  // The first log line is skipped here as in run_import.
  const std::vector<std::string> lines(log.lines().begin() + 1, log.lines().end());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "      Equation 1: This MathType version is not supported: Illegal MathType data",
                       "      Equation 2 is in a footnote", "      Equation 3 is in a header or footer"}));
}

}  // namespace
