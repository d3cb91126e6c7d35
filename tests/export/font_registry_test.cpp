// The font registry reads family, style and PostScript names from tiny font
// files built here (offset table, table directory and naming table only).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/fonts/cepsf_fontname.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// One entry of a font's naming table. Length and offset are not stored here, as font_bytes works
// them out from the text.
struct name_record {
  uint16_t platform;
  uint16_t encoding;
  uint16_t language;
  uint16_t name_id;
  std::string text;  // written as given (UTF-16 texts are built by utf16be)
};

// Puts a zero high byte before each character, so "Fam" takes six bytes; this is right for ASCII
// input only.
std::string utf16be(const std::string& ascii) {
  std::string out;
  for (char c : ascii) {
    out.push_back('\0');
    out.push_back(c);
  }
  return out;
}

// Font files are big-endian, so the high byte goes first; bits above the lower sixteen are
// dropped.
void put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
  s.push_back(static_cast<char>(v & 0xFF));
}
void put32(std::string& s, uint32_t v) {
  put16(s, v >> 16);
  put16(s, v & 0xFFFF);
}

// One font: an offset table with a "glyf" record and a "name" record, then the
// naming table at `base` + 44 (the font's own offset inside a collection).
std::string font_bytes(const std::vector<name_record>& names, uint32_t base = 0, const char* version = "\0\1\0\0") {
  // The length is given because the default version starts with a zero byte, which would otherwise
  // end the string at once.
  std::string s(version, 4);
  put16(s, 2);  // tables
  put16(s, 0);
  put16(s, 0);
  put16(s, 0);
  // An entry ahead of the naming table's, so a reader has to search the directory and cannot just
  // take the first record.
  s += "glyf";
  put32(s, 0);
  put32(s, 0);
  put32(s, 0);
  s += "NAME";  // tags compare without regard to case
  put32(s, 0);
  // The offset table takes 12 bytes and the two records 16 each, which makes 44. Offsets count
  // from the start of the file, so a font inside a collection has to add its own position.
  put32(s, base + 44);
  put32(s, 0);
  std::string strings;
  std::string table;
  put16(table, 0);
  put16(table, static_cast<uint32_t>(names.size()));
  // Where the strings begin, counted from the table's start: 6 header bytes and 12 per record, so
  // 42 for three names.
  put16(table, static_cast<uint32_t>(6 + 12 * names.size()));
  for (const name_record& n : names) {
    put16(table, n.platform);
    put16(table, n.encoding);
    put16(table, n.language);
    put16(table, n.name_id);
    put16(table, static_cast<uint32_t>(n.text.size()));
    // The offset is the length gathered so far, so it must be written before this text is
    // appended.
    put16(table, static_cast<uint32_t>(strings.size()));
    strings += n.text;
  }
  return s + table + strings;
}

// Mac (1, 0) and Windows (3, 1) records of one face.
std::vector<name_record> face_names(const std::string& family, const std::string& style, const std::string& ps,
                                    uint16_t platform = 1) {
  const uint16_t enc = platform == 1 ? 0 : 1;
  // 0x409 is US English in Windows records; Mac records use 0 for English.
  const uint16_t lang = platform == 1 ? 0 : 0x409;
  auto text = [&](const std::string& t) { return platform == 1 ? t : utf16be(t); };
  // Name ids 1, 2 and 6 are the family, the style and the PostScript name.
  return {{platform, enc, lang, 1, text(family)}, {platform, enc, lang, 2, text(style)}, {platform, enc, lang, 6, text(ps)}};
}

// Each test writes its fonts into a folder named after itself, so faces of one test cannot answer
// in another. Files written after SetUp are still found, because the folder is read on the first
// lookup or an explicit scan.
class font_registry : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = vq::test::sandbox_dir() / ("fonts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    registry_.set_folders({dir_});
  }
  void write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the registry reads it.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string lookup(const std::string& family, int32_t flags) {
    // The marker stays when no face answers, which tells a miss apart from an empty name.
    std::string out = "unchanged";
    registry_.find_postscript_name(family, flags, out);
    return out;
  }

  fs::path dir_;
  cepsf_fontname registry_;
};

TEST_F(font_registry, MacRecordWinsOverWindowsRecord) {
  // The Windows records come first in the file, so the Mac ones win by platform and not by
  // position.
  std::vector<name_record> names = face_names("Fam", "Regular", "Fam-Win", 3);
  const std::vector<name_record> mac = face_names("Fam", "Bold", "Fam-Mac", 1);
  names.insert(names.end(), mac.begin(), mac.end());
  write("a.ttf", font_bytes(names));
  EXPECT_EQ(lookup("Fam", 1), "Fam-Mac");  // style taken from the Mac record too
  // The Windows style "Regular" no longer counts, so the face does not answer a plain request.
  EXPECT_EQ(lookup("Fam", 0), "unchanged");
}

TEST_F(font_registry, RememberedAnswersFollowTheFacesRead) {
  write("a.ttf", font_bytes(face_names("First", "Regular", "First-PS", 3)));
  EXPECT_EQ(lookup("First", 0), "First-PS");
  EXPECT_EQ(lookup("First", 0), "First-PS");  // asked again: the same answer
  EXPECT_EQ(lookup("Later", 0), "unchanged");
  // A face read after a miss answers; a new scan forgets what it answered.
  const fs::path later = dir_ / "later.ttf";
  std::ofstream(later, std::ios::binary) << font_bytes(face_names("Later", "Regular", "Later-PS", 3));
  // The lookup before this missed, and that miss must not be remembered once a matching face has
  // been read.
  ASSERT_TRUE(registry_.read_ttf_file(later));
  EXPECT_EQ(lookup("Later", 0), "Later-PS");
  // Both files go before the scan, so an answer for "First" afterwards could only come from
  // memory.
  fs::remove(dir_ / "a.ttf");
  fs::remove(later);
  registry_.scan_fonts_folder();
  EXPECT_EQ(lookup("First", 0), "unchanged");
}

TEST_F(font_registry, WindowsNamesAreReadFromUtf16) {
  write("a.ttf", font_bytes(face_names("Wide Face", "Italic", "WideFace-Italic", 3)));
  EXPECT_EQ(lookup("Wide Face", 2), "WideFace-Italic");
}

TEST_F(font_registry, GermanOnlyFaceIsKeptButNeverAnswers) {
  std::vector<name_record> names = face_names("Deutsch", "Regular", "Deutsch-PS", 3);
  // 0x0407 is German, and with every record changed the face has no English name left.
  for (name_record& n : names) n.language = 0x0407;
  write("a.ttf", font_bytes(names));
  registry_.scan_fonts_folder();
  ASSERT_EQ(registry_.faces().size(), 1u);
  std::string ps;
  EXPECT_FALSE(registry_.faces()[0]->get_postscript_name(ps));
  EXPECT_EQ(lookup("Deutsch", 0), "unchanged");
}

TEST_F(font_registry, StyleFlagsFromStyleNames) {
  // The style words are matched in either case and inside longer words, so "Semibold" counts as
  // bold; "Oblique" does not count as italic.
  const struct {
    const char* style;
    int32_t flags;
  } cases[] = {{"Bold Italic", 3}, {"Italic", 2}, {"Oblique", 0}, {"Semibold", 1}, {"BOLD", 1}, {"Regular", 0}};
  cepsf_fontinfo face;
  for (const auto& c : cases) {
    // A new object for every case, so that no style name carries over from the one before.
    cepsf_fontinfo f;
    f.add_name(c.style, 0, cepsf_fontinfo::name_style);
    EXPECT_EQ(f.style_flags(), c.flags) << c.style;
  }
}

TEST_F(font_registry, FamilyIsComparedExactly) {
  write("a.ttf", font_bytes(face_names("Arial", "Regular", "ArialMT")));
  EXPECT_EQ(lookup("arial", 0), "unchanged");
  EXPECT_EQ(lookup("Arial", 0), "ArialMT");
}

TEST_F(font_registry, CollectionGivesItsFirstTenFaces) {
  constexpr uint32_t faces = 12;
  std::string file = "ttcf";
  put32(file, 0x00010000);
  put32(file, faces);
  // The header is the tag, version and count (12 bytes) plus a 4-byte offset per face, so with 12
  // faces the first font starts at byte 60.
  const uint32_t header = 12 + 4 * faces;
  std::vector<std::string> fonts;
  uint32_t at = header;
  for (uint32_t i = 0; i < faces; ++i) {
    put32(file, at);
    // Each font is built with its own position in the file as base, or its naming table offset
    // would point into another face.
    fonts.push_back(font_bytes(face_names("Coll" + std::to_string(i), "Regular", "Coll" + std::to_string(i) + "PS"), at));
    at += static_cast<uint32_t>(fonts.back().size());
  }
  for (const std::string& f : fonts) file += f;
  write("c.ttc", file);
  registry_.scan_fonts_folder();
  EXPECT_EQ(registry_.faces().size(), 10u);
  // Counting from zero, Coll9 is the tenth face and the last one kept.
  EXPECT_EQ(lookup("Coll9", 0), "Coll9PS");
  EXPECT_EQ(lookup("Coll10", 0), "unchanged");
}

TEST_F(font_registry, OnlyTheFirstHundredNameRecordsAreRead) {
  std::vector<name_record> names;
  // These 99 fillers and the family make 100 records, which pushes the PostScript name to number
  // 101.
  for (int i = 0; i < 99; ++i) names.push_back({1, 0, 0, 4, "full name"});  // id 4: not kept
  names.push_back({1, 0, 0, 1, "Early"});
  names.push_back({1, 0, 0, 6, "Late-PS"});  // record 101 of 150
  for (int i = 0; i < 49; ++i) names.push_back({1, 0, 0, 4, "full name"});
  write("a.ttf", font_bytes(names));
  std::string ps = "none";
  registry_.scan_fonts_folder();
  ASSERT_EQ(registry_.faces().size(), 1u);
  // The face answers, but with an empty name; starting from "none" shows that the text was really
  // replaced.
  EXPECT_TRUE(registry_.faces()[0]->get_postscript_name(ps));
  EXPECT_EQ(ps, "");  // the PostScript name lay beyond the first 100 records
}

TEST_F(font_registry, FirstScannedFaceWins) {
  // Written in reverse, so the winner does not depend on the order of creation. By name alone
  // a.otf would come before a.ttf, so the result also shows that .ttf files are read ahead of .otf
  // files.
  write("b.ttf", font_bytes(face_names("Same", "Regular", "Same-FromTTF-B")));
  write("a.ttf", font_bytes(face_names("Same", "Regular", "Same-FromTTF-A")));
  write("a.otf", font_bytes(face_names("Same", "Regular", "Same-FromOTF"), 0, "OTTO"));
  EXPECT_EQ(lookup("Same", 0), "Same-FromTTF-A");
}

TEST_F(font_registry, OpenTypeFilesAreReadAndCollectionsRefusedThere) {
  write("a.otf", font_bytes(face_names("Cff Face", "Regular", "CffFace"), 0, "OTTO"));
  write("b.otf", "ttcf" + std::string(8, '\0'));
  EXPECT_EQ(lookup("Cff Face", 0), "CffFace");
  EXPECT_EQ(registry_.faces().size(), 1u);
}

TEST_F(font_registry, BrokenFilesAreSkipped) {
  write("short.ttf", "\0\1\0");
  // A full 12-byte offset table with a table count of zero, so there is no naming table to find.
  write("no-name.ttf", std::string("\0\1\0\0\0\0", 6) + std::string(6, '\0'));
  std::string cut = font_bytes(face_names("Cut", "Regular", "Cut-PS"));
  // The PostScript name is the last string written, so the cut spoils only that one; family and
  // style stay readable.
  cut.resize(cut.size() - 3);  // the last string runs past the end
  write("cut.ttf", cut);
  // Claims 0xFFFFFFFF faces but ends right after the count, without a single offset.
  write("huge-count.ttc", "ttcf" + std::string("\0\1\0\0\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(lookup("Cut", 0), "unchanged");  // an empty PostScript name never answers
  registry_.scan_fonts_folder();
  // The one face is from cut.ttf, kept without a usable PostScript name; the other files add none.
  EXPECT_EQ(registry_.faces().size(), 1u);
}

TEST_F(font_registry, ProjectFontsAnswerTheirPostScriptNames) {
  // Turns from the sandbox folder to the built project fonts, so real files are read here and not
  // the tiny ones made above.
  registry_.set_folders({vq::test::font_build_dir()});
  EXPECT_EQ(lookup("VQTimes", 3), "VQTimes-BoldItalic");
  EXPECT_EQ(lookup("VQArrow", 0), "VQArrow");
  // The emboldened stretchy faces carry the style in their family name.
  EXPECT_EQ(lookup("VQVariable2 Bold", 0), "VQVariable2-Bold");
}

}  // namespace
