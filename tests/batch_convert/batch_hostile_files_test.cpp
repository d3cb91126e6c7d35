// Sources and outputs a user's folders really hold: pipes, devices, folders
// with readable names, odd bytes in names, names at the length limit, and
// outputs that cannot be written whole.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "batch/picture/CImageEquationData.h"
#include "platform/clock_source.h"
#include "platform/fonts/font_service.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

class batch_hostile : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fixed_clock();
    vq::test::install_fake_services();  // the access box goes to a recorder
    dir_ = fresh_folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override {
    vq::test::reset_fake_services();
    vq::platform::reset_clock();
  }
  batch_settings logged(int32_t target) const {
    batch_settings s = settings_for(dir_ / "out", target);
    s.log_on = 1;
    s.log_file_path = dir_ / "run.log";
    return s;
  }
  fs::path dir_;
};

// Opens the pipe's other end whenever a reader waits on it, so that a reader
// that opened it blocking comes back (with nothing) instead of hanging the test.
class pipe_unblocker {
 public:
  explicit pipe_unblocker(fs::path pipe)
      : thread_([this, pipe = std::move(pipe)] {
          while (!done_) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~pipe_unblocker() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST_F(batch_hostile, OnlyRegularFilesAreRead) {
  // Every reader route: pictures, metafiles, native files, Word documents.
  for (const char* name : {"pipe.png", "pipe.wmf", "pipe.vqf", "pipe.doc", "pipe.docx"})
    ASSERT_EQ(::mkfifo((dir_ / name).c_str(), 0600), 0) << name;
  fs::create_symlink("/dev/zero", dir_ / "zero.gif");
  fs::create_symlink("loop.eps", dir_ / "loop.eps");
  fs::create_directories(dir_ / "folder.bmp");
  const char* cases[] = {"pipe.png", "pipe.wmf", "pipe.vqf", "pipe.doc", "pipe.docx", "zero.gif", "folder.bmp", "loop.eps"};
  {
    CBatchConverter converter(logged(target_native));
    for (const char* name : cases) {
      pipe_unblocker unblock(dir_ / name);
      EXPECT_FALSE(converter.ConvertFile((dir_ / name).string())) << name;
      EXPECT_EQ(converter.ErrorText(), "File read error") << name;
    }
    EXPECT_EQ(converter.total(), 8);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find(" Convert: " + (dir_ / "pipe.png").string() + "\r\n      To: " +
                     (dir_ / "out" / "pipe.vqf").string() + "\r\n  Error:File read error\r\n"),
            std::string::npos)
      << log;
}

// A file system that takes only `limit` bytes per file for as long as it lives.
class file_size_limit {
 public:
  explicit file_size_limit(rlim_t limit) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // a short write, not a killed process
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lower = old_;
    lower.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~file_size_limit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(batch_hostile, APictureThatCannotBeDrawnSaysWhyAndAsksNothing) {
  vq::platform::recording_notifier* notes = vq::test::install_fake_services();
  const std::string native = corpus_text("quadratic_formula.vqf");
  const std::size_t content = native.find("\\CONTENT");
  ASSERT_NE(content, std::string::npos);
  // A strut alone: no width to draw.
  write_text(dir_ / "strut.vqf", native.substr(0, content) + "\\CONTENT{\\B{\\MSA}}");
  for (int32_t target : {target_png, target_bmp, target_gif, target_jpeg}) {
    SCOPED_TRACE(target);
    CBatchConverter converter(logged(target));
    EXPECT_FALSE(converter.ConvertFile((dir_ / "strut.vqf").string()));
    EXPECT_EQ(converter.ErrorText(), "This equation has no width to draw, so it has no picture.");
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  EXPECT_TRUE(notes->entries().empty()) << notes->entries().front().text;
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find("  Error:This equation has no width to draw, so it has no picture.\r\n"), std::string::npos) << log;
}

// An equation whose picture is within 20,000 pixels a side but has more pixels
// than the writers hold: each picture target says its size and the limit, as
// the file's error and in the log, and leaves no file; no box asks anything.
TEST_F(batch_hostile, APictureWithMorePixelsThanTheWritersHoldSaysItsSize) {
  vq::platform::recording_notifier* notes = vq::test::install_fake_services();
  vq::platform::reset_font_service();  // the project's real fonts give the picture its size
  fs::copy_file(vq::test::data_dir() / "export" / "picture-9131x9902.tex", dir_ / "large.tex");
  const std::string said =
      "The picture of this equation would be 9139 x 9906 pixels, more than the 89 million pixels a picture may have.";
  for (int32_t target : {target_png, target_bmp, target_gif, target_jpeg}) {
    SCOPED_TRACE(target);
    CBatchConverter converter(logged(target));
    EXPECT_FALSE(converter.ConvertFile((dir_ / "large.tex").string()));
    EXPECT_EQ(converter.ErrorText(), said);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  EXPECT_TRUE(notes->entries().empty()) << notes->entries().front().text;
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find("  Error:" + said + "\r\n"), std::string::npos) << log;
}

TEST_F(batch_hostile, OutputThatCannotBeWrittenWholeLeavesNothingBehind) {
  const std::string native = corpus_text("quadratic_formula.vqf");
  ASSERT_GT(native.size(), 100u);
  write_text(dir_ / "eq.vqf", native);
  for (int32_t target : {target_native, target_eps, target_png}) {
    SCOPED_TRACE(target);
    const fs::path out = dir_ / ("out" + std::to_string(target));
    fs::create_directories(out);
    // A new output: no half file; an existing one keeps its bytes.
    {
      CBatchConverter converter(settings_for(out, target));
      file_size_limit limit(100);
      EXPECT_FALSE(converter.ConvertFile((dir_ / "eq.vqf").string()));
      EXPECT_EQ(converter.ErrorText(), "File write error");
    }
    EXPECT_TRUE(fs::is_empty(out)) << fs::directory_iterator(out)->path();

    const fs::path old_output = fs::path(CBatchConverter(settings_for(out, target)).OutputPath("eq.vqf", false));
    write_text(old_output, "the old output");
    batch_settings s = settings_for(out, target);
    s.rename_old_files = 1;
    {
      CBatchConverter converter(s);
      file_size_limit limit(100);
      EXPECT_FALSE(converter.ConvertFile((dir_ / "eq.vqf").string()));
    }
    EXPECT_EQ(read_text(old_output), "the old output");
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(out)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);  // the output and its copy, no temporary file

    // Without the limit the same run replaces it.
    CBatchConverter converter(s);
    ASSERT_TRUE(converter.ConvertFile((dir_ / "eq.vqf").string())) << converter.ErrorText();
    EXPECT_NE(read_text(old_output), "the old output");
  }
}

TEST_F(batch_hostile, OddNamesConvertAndKeepTheLogReadable) {
  const std::string native = corpus_text();
  const struct {
    std::string name;
    std::string logged;  // as the log shows it
  } cases[] = {
      {"two\nlines.vqf", "two?lines.vqf"},
      {"tab\tand\rreturn.vqf", "tab?and?return.vqf"},
      {"latin\xe9\xff.vqf", "latin\xe9\xff.vqf"},
      {"-leading-dash.vqf", "-leading-dash.vqf"},
      // At the file system's 255 bytes: the file written beside the output needs no longer name.
      {std::string(251, 'n') + ".vqf", std::string(251, 'n') + ".vqf"},
  };
  {
    CBatchConverter converter(logged(target_native));
    for (const auto& c : cases) {
      write_text(dir_ / c.name, native);
      EXPECT_TRUE(converter.ConvertFile((dir_ / c.name).string())) << c.logged << " " << converter.ErrorText();
      EXPECT_EQ(read_text(dir_ / "out" / c.name), native) << c.logged;
    }
    // A Word document's lines come from its importer.
    fs::copy_file(vq::test::data_dir() / "word" / "one_package.docx", dir_ / "word\nfile.docx");
    EXPECT_TRUE(converter.ConvertFile((dir_ / "word\nfile.docx").string())) << converter.ErrorText();
  }
  const std::string files = std::to_string(std::size(cases) + 1);
  const std::string log = read_text(dir_ / "run.log");
  for (const auto& c : cases)
    EXPECT_NE(log.find("\r\n Convert: " + (dir_ / c.logged).string() + "\r\n      To: " +
                       (dir_ / "out" / c.logged).string() + "\r\n"),
              std::string::npos)
        << c.logged << "\n"
        << log;
  EXPECT_NE(log.find("\r\n Convert: " + (dir_ / "word?file.docx").string() + "\r\n      To: " +
                     (dir_ / "out" / "word?file_1.vqf").string() + "\r\n"),
            std::string::npos)
      << log;
  // Every line of the log is one of its entries: no name spills onto a line of its own.
  for (size_t start = 0, end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = log.substr(start, end - start);
    const bool entry = line.empty() || line.starts_with(" Convert: ") || line.starts_with("      To: ") ||
                       line.starts_with("Conversion ") || line.starts_with("Created by:") ||
                       line == files + " of " + files + " files converted";
    EXPECT_TRUE(entry) << "[" << line << "]";
    EXPECT_EQ(line.find_first_of("\r\t"), std::string::npos) << line;
  }
}

TEST_F(batch_hostile, DamagedSourcesOfEveryKindFailOneByOne) {
  // Empty, cut short and garbage files under every readable extension: each
  // fails on its own with its line in the log, and nothing half-made stays.
  std::string garbage;
  uint32_t state = 12345;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
  const std::string native = corpus_text();
  const std::string contents[] = {"", native.substr(0, native.size() / 2), garbage};
  const char* extensions[] = {".vqf", ".vqc", ".eps", ".pdf",  ".wmf", ".bmp", ".jpg", ".jpeg", ".gif", ".png",
                              ".svg", ".mml", ".xml", ".html", ".htm", ".mathml", ".tex", ".txt", ".lat", ".latex",
                              ".doc", ".docx", ".amath", ".mathtxt"};
  int files = 0, converted = 0;
  {
    CBatchConverter converter(logged(target_eps));
    for (const std::string& content : contents) {
      for (const char* ext : extensions) {
        const std::string name = "f" + std::to_string(files++) + ext;
        write_text(dir_ / name, content);
        converter.ConvertFile((dir_ / name).string());
      }
    }
    EXPECT_EQ(converter.total(), files);
    converted = converter.converted();
  }
  for (const auto& e : fs::directory_iterator(dir_ / "out")) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  const std::string log = read_text(dir_ / "run.log");
  EXPECT_NE(log.find(" of " + std::to_string(files) + " files converted"), std::string::npos);
  size_t errors = 0;
  for (size_t at = log.find("\r\n  Error:"); at != std::string::npos; at = log.find("\r\n  Error:", at + 1)) ++errors;
  EXPECT_EQ(errors, static_cast<size_t>(files - converted)) << log;
}

TEST_F(batch_hostile, HugePictureIsRefusedBeforeItIsRead) {
  // Its tag at the start: the reader would take everything after it.
  write_text(dir_ / "huge.bmp", "BM" + std::string(k_bmp_equation_tag));
  fs::resize_file(dir_ / "huge.bmp", (64u << 20) + 1);  // sparse: no disk used
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  EXPECT_FALSE(converter.ConvertFile((dir_ / "huge.bmp").string()));
  EXPECT_EQ(converter.ErrorText(), "Not enough memory");
}

TEST_F(batch_hostile, SourceReplacedEarlierInTheRunIsNotConvertedAsItself) {
  // Into their own folder as AsciiMath: "a.tex" writes "a.txt" over the other
  // source, whose own equation is then only in "a_Old.txt".
  write_text(dir_ / "a.tex", "$x+1$");
  write_text(dir_ / "a.txt", "y-2");
  batch_settings s = settings_for(dir_, target_asciimath);
  s.rename_old_files = 1;
  CBatchConverter converter(s);
  ASSERT_TRUE(converter.ConvertFile((dir_ / "a.tex").string())) << converter.ErrorText();
  EXPECT_EQ(read_text(dir_ / "a_Old.txt"), "y-2");
  const std::string from_tex = read_text(dir_ / "a.txt");
  EXPECT_FALSE(converter.ConvertFile((dir_ / "a.txt").string()));
  EXPECT_EQ(converter.ErrorText(), "This run wrote the file as the output of another file");
  EXPECT_EQ(read_text(dir_ / "a.txt"), from_tex);
  EXPECT_EQ(converter.converted(), 1);
  // Its saved copy converts like any other file.
  EXPECT_TRUE(converter.ConvertFile((dir_ / "a_Old.txt").string())) << converter.ErrorText();
}

TEST_F(batch_hostile, AFileOfTheUsersNamedLikeAnEquationFileIsLeftAlone) {
  // The equations of a Word document are converted from memory: no file of
  // theirs is written beside the outputs, or deleted there.
  write_text(dir_ / "out" / "one_package_1.tmp", "mine");
  CBatchConverter converter(settings_for(dir_ / "out", target_native));
  EXPECT_TRUE(converter.ConvertFile((vq::test::data_dir() / "word" / "one_package.docx").string()))
      << converter.ErrorText();
  EXPECT_EQ(read_text(dir_ / "out" / "one_package_1.tmp"), "mine");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_ / "out")) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"one_package_1.tmp", "one_package_1.vqf", "one_package_2.vqf"}));
}

}  // namespace
