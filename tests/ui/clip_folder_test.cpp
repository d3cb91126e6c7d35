// The clip folder without a window: clip files, the order file, names from
// titles, moves, sorting, hostile names, and the folder dialogs' operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/native/native_clip_file.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"
#include "ui/palettes/clip_folder.h"
#include "ui/palettes/clip_folder_names.h"
#include "ui/palettes/clip_names.h"
#include "ui/palettes/whole_file.h"

namespace {

namespace fs = std::filesystem;

class Clips : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    dir = vq::test::sandbox_dir() / "tmp" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { vq::test::reset_fake_services(); }

  // A native text of "\B{\C(<chars>)}" with a title.
  static std::string equation(const std::string& title, const std::string& chars = "x") {
    ceqn_editor ed;
    const std::string t = "\\INFORMATION\r{\r\\CREATOR(Velmorant Pro Win v8.42)\r\\VERSION(5, 7, 0)\r}\r\r"
                          "\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C(" + chars + ")}\r}\r";
    EXPECT_TRUE(read_native_document(ed, t));
    ed.set_title(title.c_str());
    return write_native_document(ed);
  }
  void write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(replace_whole_file(dir / name, bytes)); }
  std::vector<std::string> names(const clip_folder& f) {
    std::vector<std::string> out;
    for (const clip& c : f.clips()) out.push_back(c.name);
    return out;
  }
  using names_t = std::vector<std::string>;
  fs::path dir;
};

TEST_F(Clips, FileLengthIsChecked) {
  const std::string text = equation("T");
  const std::string good = clip_file_bytes(text);
  ASSERT_EQ(good.size(), text.size() + 4);
  EXPECT_EQ(static_cast<unsigned char>(good[0]), text.size() & 0xFF);
  write("good.vqc", good);
  write("long.vqc", good + "x");
  write("short.vqc", good.substr(0, good.size() - 1));
  write("tiny.vqc", "ab");
  write("junk.vqc", clip_file_bytes("no equation here"));
  clip_folder f(dir);
  for (const char* bad : {"long.vqc", "short.vqc", "tiny.vqc", "junk.vqc", "missing.vqc"}) {
    EXPECT_FALSE(f.load_clip_file(dir / bad)) << bad;
  }
  ASSERT_TRUE(f.load_clip_file(dir / "good.vqc"));
  EXPECT_EQ(f.clips().at(0).native_text, text);
}

TEST_F(Clips, OrderFileFirstThenTheOtherFilesAllLowerCased) {
  const std::string text = equation("T");
  for (const char* n : {"Alpha.vqc", "beta.vqc", "Gamma.VQC", "delta.vqc"}) write(n, clip_file_bytes(text));
  // Listed names in any case, an empty line, a listed name without a file, a last line without LF.
  write("Clips.lst", "GAMMA\n\nnone\nbeta\nALPHA");
  clip_folder f(dir);
  f.load();
  ASSERT_EQ(f.count(), 4);
  EXPECT_EQ(names(f), (names_t{"gamma", "beta", "alpha", "delta"}));
  // The order file is written as shown; a reload keeps the order.
  f.sort(1);
  EXPECT_EQ(names(f), (names_t{"gamma", "delta", "beta", "alpha"}));
  ASSERT_TRUE(f.save_order());
  EXPECT_EQ(read_whole_file(dir / "Clips.lst"), "gamma\ndelta\nbeta\nalpha\n");
  clip_folder again(dir);
  again.load();
  EXPECT_EQ(names(again), names(f));
  EXPECT_EQ(again.sort_order(), 0);
  again.sort(0);
  EXPECT_EQ(names(again), (names_t{"alpha", "beta", "delta", "gamma"}));
  // A mixed-case file is still found by its lower-cased name: rename and delete reach it.
  ASSERT_TRUE(again.rename(0, "first"));
  EXPECT_TRUE(fs::exists(dir / "first.vqc"));
  EXPECT_FALSE(fs::exists(dir / "Alpha.vqc"));
  ASSERT_TRUE(again.remove(3));
  EXPECT_FALSE(fs::exists(dir / "Gamma.VQC"));
}

TEST_F(Clips, TheSameEquationTwiceIsNumbered) {
  const std::string text = equation("Area");
  clip_folder f(dir);
  EXPECT_EQ(f.add(text), 0);
  EXPECT_EQ(f.add(text), 1);
  EXPECT_EQ(names(f), (names_t{"Area-1", "Area-2"}));
  EXPECT_EQ(read_whole_file(dir / "Area-2.vqc"), clip_file_bytes(text));
  // A drop on a clip goes before it; a text without an equation is refused.
  EXPECT_EQ(f.add(text, std::nullopt, 1), 1);
  EXPECT_EQ(names(f), (names_t{"Area-1", "Area-3", "Area-2"}));
  EXPECT_FALSE(f.add("nothing"));
  EXPECT_EQ(f.count(), 3);
}

TEST_F(Clips, HostileTitlesAndNamesStayInTheFolder) {
  clip_folder f(dir);
  for (const std::string& title : names_t{"../../escape", "a/b", "c:\\d", "tab\there", std::string(300, 'n')}) {
    ASSERT_TRUE(f.add(equation(title))) << title;
  }
  for (const clip& c : f.clips()) {
    EXPECT_TRUE(is_valid_clip_name(c.name)) << c.name;
    EXPECT_EQ(c.file.parent_path(), dir);
  }
  EXPECT_EQ(f.clips()[0].name, "clip-1");
  EXPECT_EQ(f.clips()[4].name, std::string(k_clip_name_limit - 8, 'n') + "-1");
  // Renames to names that are no plain file names are refused, the name stays.
  for (const std::string& bad : names_t{"", ".", "..", "../x", "a/b", "a\\b", "a:b", "cr\rlf",
                                        std::string(k_clip_name_limit + 1, 'k')}) {
    EXPECT_FALSE(f.rename(1, bad)) << bad;
  }
  EXPECT_EQ(f.clips()[1].name, "clip-2");
  // Renaming onto another clip's file would lose it.
  EXPECT_FALSE(f.rename(1, "CLIP-1"));
  EXPECT_TRUE(fs::exists(dir / "clip-2.vqc"));
  EXPECT_TRUE(f.rename(1, "Clip-2"));  // its own file, another case
  EXPECT_TRUE(fs::exists(dir / "Clip-2.vqc"));
}

TEST_F(Clips, MovesLandBeforeTheTarget) {
  clip_folder f(dir);
  for (const char* n : {"a", "b", "c", "d"}) f.add(equation("T"), std::string(n));
  struct row {
    std::int32_t source, target, index;
    names_t after;
  };
  const row rows[] = {
      {0, 3, 2, {"b", "c", "a", "d"}},
      {2, 0, 0, {"a", "b", "c", "d"}},
      {1, 1, 1, {"a", "b", "c", "d"}},  // onto its own cell: nothing
      {1, 2, 1, {"a", "b", "c", "d"}},
      {0, 4, 3, {"b", "c", "d", "a"}},  // past the last clip: to the end
  };
  for (const row& r : rows) {
    EXPECT_EQ(f.move(r.source, r.target), r.index);
    EXPECT_EQ(names(f), r.after);
  }
}

TEST_F(Clips, FolderNames) {
  EXPECT_EQ(name_clip_folder(dir, "", ""), k_folder_name_missing);
  EXPECT_EQ(name_clip_folder(dir, "", "Work"), "");
  EXPECT_EQ(read_whole_file(dir / "Work" / "Clips.lst"), "");
  EXPECT_EQ(name_clip_folder(dir, "", "Work"), k_folder_exists);
  EXPECT_EQ(name_clip_folder(dir, "Work", "Work"), k_folder_exists);
  for (const char* bad : {"..", "../up", "a/b", ".", "x\\y"}) {
    EXPECT_EQ(name_clip_folder(dir, "", bad), k_folder_create_failed) << bad;
    EXPECT_EQ(name_clip_folder(dir, "Work", bad), k_folder_rename_failed) << bad;
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "up"));
  EXPECT_EQ(name_clip_folder(dir, "Missing", "Other"), k_folder_rename_failed);
  EXPECT_EQ(name_clip_folder(dir, "Work", "Home"), "");
  EXPECT_TRUE(fs::exists(dir / "Home" / "Clips.lst"));
  // Delete: files go, then the folder; a sub-folder stops it.
  write("Home/a.vqc", "x");
  EXPECT_EQ(delete_clip_folder(dir, "Home"), "");
  EXPECT_FALSE(fs::exists(dir / "Home"));
  fs::create_directories(dir / "Deep" / "inner");
  EXPECT_EQ(delete_clip_folder(dir, "Deep"), k_folder_delete_failed);
  EXPECT_TRUE(fs::exists(dir / "Deep" / "inner"));
  EXPECT_EQ(delete_clip_folder(dir, ".."), k_folder_delete_failed);
  EXPECT_TRUE(fs::exists(dir));
}

}  // namespace
