/*
 * Drives the Word import from its entry point down to its log and file helpers, without a real
 * Word document. The driver tests pass paths with unsuitable extensions, or files of filler bytes,
 * and read the result from the code and text left in the log object. The log and folder helpers
 * are called directly, with the lines and names they produce compared exactly. Tests that touch
 * the disk each work in their own folder from fresh_folder, so none depends on another's
 * leftovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "import/word/word_equation_import.h"
#include "import/word/word_files.h"
#include "import/word/word_import_log.h"
#include "tests/word/word_test_support.h"

namespace {

namespace fs = std::filesystem;

void touch(const fs::path& p, const std::string& text = "x") { std::ofstream(p) << text; }

TEST(word_import_driver, RefusesWhatIsNoWordDocumentByExtension) {
  const auto dir = fresh_folder("driver_ext");
  // None of these files is created, so the refusal has to come from the name alone. In
  // "dir.doc/Paper" the dot belongs to the folder, which must not count as the file's extension.
  for (const char* name : {"Paper.docm", "Paper", "Paper.rtf", "dir.doc/Paper"}) {
    word_import_log log(true);
    std::vector<std::string> out;
    const std::string source = (dir / name).string();
    EXPECT_FALSE(word_equation_import(source, (dir / "out").string(), (dir / "img").string(), "x", false, false, 1,
                                      0, "", &log, &out))
        << name;
    EXPECT_EQ(log.code, 11) << name;
    EXPECT_EQ(log.text(), "\n Convert: " + source + "\n") << name;
    EXPECT_TRUE(out.empty());
  }
}

TEST(word_import_driver, UpperAndMixedCaseWordExtensionsReachTheirReader) {
  // A file that is neither a compound file nor a package: the reader it reached
  // names its own failure, never "This is not a word file".
  const auto dir = fresh_folder("driver_case");
  const struct {
    const char* name;
    int32_t code;
  } rows[] = {
      {"Paper.DOC", 2}, {"Paper.Doc", 2}, {"Paper.dOc", 2},        // "Not compaound binary file"
      {"Paper.DOCX", 8}, {"Paper.Docx", 8}, {"Paper.docX", 8},     // "Can not unzip"
  };
  for (const auto& r : rows) {
    const fs::path source = dir / r.name;
    touch(source, std::string(1024, 'x'));
    word_import_log log(true);
    std::vector<std::string> out;
    EXPECT_FALSE(word_equation_import(source.string(), (dir / "out").string(), (dir / "img").string(), "x", false,
                                      false, 1, 0, "", &log, &out))
        << r.name;
    EXPECT_EQ(log.code, r.code) << r.name;
  }
}

TEST(word_import_driver, ErrorTextsAreTheSystemsOwn) {
  const struct {
    int32_t code;
    const char* text;
  } cases[] = {{0, ""}, {2, "Not compaound binary file"}, {11, "This is not a word file"},
               {16, "No equation data in the file"}, {17, "The file already exists"}, {18, ""}, {-1, ""}};
  // EXPECT_STREQ tells a null pointer from an empty string, so codes without a text, such as 18
  // and -1, must still give "".
  for (const auto& c : cases) EXPECT_STREQ(word_import_error_text(c.code), c.text) << c.code;
}

TEST(word_import_log, RecordsOnlyWhenEnabled) {
  word_import_log on(true), off(false);
  for (word_import_log* log : {&on, &off}) {
    log->begin_file("/d/a.doc");
    log->output_line("/d/out/a_1.emf");
    log->rename_lines("/d/out/a_1.emf", "/d/out/a_1_Old.emf");
    log->message("This OLE format is not supported");
    // The code is set on the disabled log too: callers read the result from it whether or not
    // lines are recorded.
    log->code = 16;
  }
  // A rename shows the old path in full but the new one by file name alone.
  EXPECT_EQ(on.text(),
            "\n Convert: /d/a.doc\n      To: /d/out/a_1.emf\n  Rename: /d/out/a_1.emf\n      To: a_1_Old.emf\n"
            "      This OLE format is not supported\n");
  EXPECT_EQ(off.text(), "");
  EXPECT_EQ(off.code, 16);
}

TEST(word_files, MakesFolderPathsWithoutMovingTheCurrentFolder) {
  const auto dir = fresh_folder("files_mkdir");
  const fs::path before = fs::current_path();
  EXPECT_TRUE(make_directory_path((dir / "a" / "b").string() + "/"));
  EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
  EXPECT_TRUE(make_directory_path((dir / "a").string()));  // exists already
  touch(dir / "file");
  // A regular file stands where a parent folder is needed, so the path cannot be made.
  EXPECT_FALSE(make_directory_path((dir / "file" / "c").string()));
  EXPECT_EQ(fs::current_path(), before);
}

TEST(word_files, MovesExistingFilesAsideOrRefuses) {
  const auto dir = fresh_folder("files_aside");
  const std::string target = (dir / "x_1.emf").string();
  EXPECT_TRUE(move_aside_existing(target, false, nullptr));  // nothing there
  word_import_log log(true);
  for (const char* expected : {"x_1_Old.emf", "x_1_Old1.emf", "x_1_Old2.emf"}) {
    // The content is the name the file should be moved to, so reading it back proves that this
    // round's file landed there. Names taken in earlier rounds push the suffix on from _Old to
    // _Old1 and _Old2.
    touch(target, expected);
    ASSERT_TRUE(move_aside_existing(target, true, &log));
    EXPECT_FALSE(fs::exists(target));
    std::ifstream moved(dir / expected);
    std::string content;
    moved >> content;
    EXPECT_EQ(content, expected);
  }
  EXPECT_EQ(log.lines()[0], "  Rename: " + target);
  EXPECT_EQ(log.lines()[1], "      To: x_1_Old.emf");
  // Each move logs two lines, so the third move's target is at index 2 * 2 + 1 = 5.
  EXPECT_EQ(log.lines()[5], "      To: x_1_Old2.emf");
  touch(target);
  // Without leave to rename, an existing target is refused and stays in place.
  EXPECT_FALSE(move_aside_existing(target, false, &log));
  EXPECT_TRUE(fs::exists(target));
}

}  // namespace
