// Which listed files a run converts: not those that another listed file's
// output replaces in the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_workers.h"
#include "core/services/import_export_options.h"
#include "platform/clock_source.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/fake_services.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

// Gives every test a folder named after it and a stopped clock, so neither leftovers of another
// test nor the time of day can change which files are taken.
class batch_run_sources : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fixed_clock();
    dir_ = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    vq::platform::reset_clock();
    reset_import_export_options();
  }

  // The names of `names` (files of the folder, made empty when missing) the run takes.
  std::vector<std::string> taken(const batch_settings& s, const std::vector<std::string>& names) {
    std::vector<std::string> files;
    for (const std::string& name : names) {
      const fs::path file = dir_ / name;
      fs::create_directories(file.parent_path());
      // symlink_status looks at the link itself, not at what it points to, so a link or a file the
      // test made beforehand is left as it is.
      if (!fs::exists(fs::symlink_status(file))) write_text(file, "");
      files.push_back(file.string());
    }
    CBatchConverter converter(s);
    std::vector<std::string> out;
    for (const std::string& file : converter.sources_of_run(files, false))
      out.push_back(fs::path(file).lexically_relative(dir_).string());
    // A template with {#} takes a value for each name. If planning used them up, the conversion
    // that follows would start at a later number than the settings say.
    EXPECT_EQ(converter.counter(), s.counter) << "planning the names took counter values";
    return out;
  }

  fs::path dir_;
};

TEST_F(batch_run_sources, AFileAnotherFilesOutputReplacesIsNoSource) {
  struct source_case {
    const char* what;
    int32_t target;
    const char* out;  // the output folder, under the test's folder
    int32_t naming_mode;
    const char* name_template;
    std::vector<std::string> listed, taken;
  };
  // `taken` keeps the listed order, and a listed file drops out wherever it stands. Word outputs
  // match only as a plain number after "_": w_12.png goes, w_01.png and w_x.png stay. A file left
  // out replaces nothing itself: a.vqf writes a-new.png, so a-new.png is no source and
  // a-new-new.png, which it would have written, stays. With eq{#}, a.vqf takes 1, so only eq1.png
  // goes.
  const source_case cases[] = {
      {"an output before and after its source", target_png, "", 0, "",
       {"a.png", "a.vqf", "b.mml", "b.png", "c.png"}, {"a.vqf", "b.mml", "c.png"}},
      {"a picture converted into itself", target_png, "", 0, "", {"p.png"}, {"p.png"}},
      {"Same Format: each file is its own output", target_same, "", 0, "", {"a.png", "a.vqf"}, {"a.png", "a.vqf"}},
      {"outputs go to another folder", target_png, "out", 0, "", {"a.png", "a.vqf"}, {"a.png", "a.vqf"}},
      {"a listed file in the output folder", target_png, "out", 0, "", {"a.vqf", "out/a.png"}, {"a.vqf"}},
      {"a file of another folder written to the output folder", target_png, "", 0, "",
       {"a.png", "sub/a.png"}, {"sub/a.png"}},
      {"a Word document's numbered outputs", target_png, "", 0, "",
       {"w.docx", "w_1.png", "w_12.png", "w_01.png", "w_x.png", "w_.png", "w_1.jpg", "v_1.png"},
       {"w.docx", "w_01.png", "w_x.png", "w_.png", "w_1.jpg", "v_1.png"}},
      {"a Word document's outputs under Same Format", target_same, "", 0, "",
       {"w.docx", "w_1.vqf", "w_1.png"}, {"w.docx", "w_1.png"}},
      {"a name from the template", target_png, "", 1, "{DOCNAME}-new",
       {"a.vqf", "a-new.png", "a-new-new.png"}, {"a.vqf", "a-new-new.png"}},
      {"a name with the counter", target_png, "", 1, "eq{#}", {"a.vqf", "eq1.png", "eq3.png"}, {"a.vqf", "eq3.png"}},
  };
  for (const source_case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases reuse names such as a.png, so each starts from an empty folder.
    fs::remove_all(dir_);
    // An empty `out` makes this the test's folder itself, which the line above removed.
    fs::create_directories(dir_ / c.out);
    batch_settings s = settings_for(dir_ / c.out, c.target);
    s.naming_mode = c.naming_mode;
    s.name_template = c.name_template;
    // An output whose name is taken is then still written, the old file being renamed first, so a
    // listed file really can be replaced.
    s.rename_old_files = 1;
    EXPECT_EQ(taken(s, c.listed), c.taken);
  }
}

// By name alone link.png is not an output of a.vqf, which writes a.png. It is left out because it
// leads to that file.
TEST_F(batch_run_sources, ALinkToAnOutputIsNoSourceEither) {
  write_text(dir_ / "a.png", "");
  fs::create_symlink("a.png", dir_ / "link.png");
  EXPECT_EQ(taken(settings_for(dir_, target_png), {"a.vqf", "link.png"}), (std::vector<std::string>{"a.vqf"}));
}

// The log names each file left out, and whose output it is, before the
// files converted; the run counts only those.
TEST_F(batch_run_sources, TheLogNamesTheFilesLeftOut) {
  vq::test::install_fake_services();
  write_text(dir_ / "a.vqf", corpus_text());
  // Recognizable bytes: found again under the new name at the end, they show the file was moved
  // aside and not converted.
  write_text(dir_ / "a.png", "an earlier run's picture");
  batch_settings s = settings_for(dir_, target_png);
  s.rename_old_files = 1;
  s.log_on = 1;
  s.log_file_path = dir_ / "run.log";
  {
    // The inner block ends the converter before its log is read.
    CBatchConverter converter(s);
    convert_batch_files(converter, {(dir_ / "a.png").string(), (dir_ / "a.vqf").string()}, false, 1);
    EXPECT_EQ(converter.SummaryText(), "1 of 1 files converted");
  }
  const std::string log = read_text(dir_ / "run.log");
  const std::string a = (dir_ / "a").string();
  // Skips the log's heading; 14 is the length of the searched text, its line break included.
  const std::string body = log.substr(log.find("for InDesign\r\n") + 14);
  EXPECT_EQ(body.substr(0, body.find("\r\n1 of 1 files converted")),
            "\r\n    Skip: " + a + ".png\r\n  Reason: It is the output of " + a + ".vqf in this run\r\n"
            "\r\n Convert: " + a + ".vqf\r\n      To: " + a + ".png\r\n  Rename: " + a + ".png\r\n      To: a_Old.png\r\n")
      << log;
  EXPECT_EQ(read_text(dir_ / "a_Old.png"), "an earlier run's picture");
  // Undone here because this fixture's TearDown does not do it.
  vq::test::reset_fake_services();
}

}  // namespace
