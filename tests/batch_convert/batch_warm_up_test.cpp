// The samples a batch run converts in its own process before it forks its
// first worker: the readers its files go to, and nothing left behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_source_formats.h"
#include "batch/convert/batch_warm_up.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;
using enum warm_up_sample;

TEST(batch_warm_up, EachReaderTheFilesGoToGetsOneSample) {
  const struct {
    std::vector<std::string> files;
    bool word_entry;
    std::vector<warm_up_sample> samples;
  } cases[] = {
      {{}, false, {}},
      {{"/in/a.tex", "/in/b.LaTeX", "/in/c.lat"}, false, {latex}},
      // A text file is LaTeX or AsciiMath by what it holds.
      {{"/in/a.txt"}, false, {latex, asciimath}},
      {{"/in/a.amath", "/in/b.mathtxt"}, false, {asciimath, speech}},
      {{"/in/a.mml", "/in/b.htm", "/in/c.xml"}, false, {mathml}},
      // Pictures and native files carry the native text.
      {{"/in/a.png", "/in/b.vqf", "/in/c.eps", "/in/d.svg"}, false, {native}},
      {{"/in/a.docx", "/in/b.DOC", "/in/c.mml"}, false, {mathml, office_math}},
      // The Word entry reads every file as a Word document.
      {{"/in/a.tex", "/in/b"}, true, {office_math}},
      // No reader takes them: nothing to ready.
      {{"/in/a.xyz", "/in/noext", "/in/.tex"}, false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(warm_up_samples(c.files, c.word_entry), c.samples)
        << (c.files.empty() ? std::string("(none)") : c.files.front());
  }
}

// The warm-up and the engine's dispatch read one table: every kind of file the
// engine converts readies its reader.
TEST(batch_warm_up, EveryKindOfSourceFileGetsASample) {
  for (const source_format& f : source_formats()) {
    EXPECT_FALSE(warm_up_samples({"/in/a" + std::string(f.extension)}, false).empty()) << f.extension;
  }
}

class batch_warm_up_run : public ::testing::Test {
 protected:
  void SetUp() override {
    notes_ = vq::test::install_fake_services();
    dir_ = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "tmp");
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { vq::test::reset_fake_services(); }

  // Files of every kind a sample stands for (none needs to exist).
  static std::vector<std::string> every_kind() {
    return {"/in/a.tex", "/in/b.amath", "/in/c.mml", "/in/d.mathtxt", "/in/e.vqf", "/in/f.docx"};
  }
  batch_settings settings(int32_t target) const {
    batch_settings s = settings_for(dir_ / "out", target);
    s.log_on = 1;
    s.log_file_path = dir_ / "run.log";
    s.naming_mode = 1;
    s.name_template = "{DOCNAME}-{#}";
    s.counter = 5;
    return s;
  }

  vq::platform::recording_notifier* notes_ = nullptr;
  fs::path dir_;
};

TEST_F(batch_warm_up_run, EverySampleConvertsToEveryTargetAndLeavesNothing) {
  const scoped_temp_dir tmp((dir_ / "tmp").string());
  // Each sample to its own format, and to a picture, a file a writer fills and a converter's text.
  for (int32_t target : {target_same, target_png, target_pdf, target_ams_latex}) {
    SCOPED_TRACE(target);
    EXPECT_TRUE(warm_up_batch_run(settings(target), every_kind(), false));
    // Its scratch folder is gone, and the run's folder, log and counter untouched.
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));
    EXPECT_FALSE(fs::exists(dir_ / "run.log"));
  }
  EXPECT_TRUE(notes_->entries().empty());
}

// The run's own files find the run state as the run left it: a face the
// style set names that is not installed is the files' to report.
TEST_F(batch_warm_up_run, TheRunStateIsLeftAsItWas) {
  const scoped_temp_dir tmp((dir_ / "tmp").string());
  ceqn_editor set;
  set.load_defaults();
  std::string text = write_native_document(set);
  const size_t settings_at = text.find('{', text.find("\\SETTING"));
  ASSERT_NE(settings_at, std::string::npos);
  text.insert(settings_at + 1, "\\FONT(0,Face Nobody Installed)\r");
  write_text(get_style_sets_folder() / "Odd Face.vqs", text);
  get_user_settings().CheckMissingFont = 1;
  batch_settings s = settings(target_svg);
  s.apply_style_set = 1;
  s.style_set_name = "Odd Face";
  reset_run_state();
  get_run_state().alert_newer_format = false;
  EXPECT_TRUE(warm_up_batch_run(s, every_kind(), false));
  EXPECT_EQ(get_run_state().missing_fonts, "");
  EXPECT_FALSE(get_run_state().alert_newer_format);
  EXPECT_TRUE(get_run_state().alert_older_format);
  // It was there to report.
  CBatchConverter run(s);
  write_text(dir_ / "a.vqf", corpus_text());
  EXPECT_TRUE(run.ConvertFile((dir_ / "a.vqf").string())) << run.ErrorText();
  EXPECT_EQ(get_run_state().missing_fonts, "Face Nobody Installed");
  fs::remove(get_style_sets_folder() / "Odd Face.vqs");
  get_user_settings().CheckMissingFont = 0;
  reset_run_state();
}

// A warm-up that fails is no failure of the run's: it shows nothing and says
// so to its caller alone.
TEST_F(batch_warm_up_run, AWarmUpThatFailsShowsNothing) {
  {
    const scoped_temp_dir missing((dir_ / "no such folder").string());
    EXPECT_FALSE(warm_up_batch_run(settings(target_svg), every_kind(), false));
  }
  const scoped_temp_dir tmp((dir_ / "tmp").string());
  batch_settings s = settings(target_svg);
  s.apply_style_set = 1;
  s.style_set_name = "No Such Style Set";
  EXPECT_FALSE(warm_up_batch_run(s, every_kind(), false));
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  EXPECT_TRUE(notes_->entries().empty());
  // Nothing to ready: nothing to fail.
  EXPECT_TRUE(warm_up_batch_run(s, {"/in/a.xyz"}, false));
}

}  // namespace
