#include "app/dialogs/batch/convert_file_choices.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_workers.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "tests/support/fake_services.h"
#include "tests/support/forking_thread_guard.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

fs::path fresh(const std::string& name) {
  const fs::path p = vq::test::sandbox_dir() / ("convert_dialog_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> texts(const convert_file_choices& c) {
  std::vector<std::string> out;
  for (const save_as_entry& e : c.save_as) out.push_back(e.text);
  return out;
}

TEST(convert_file_choices, WordEntryTakesSameFormatAway) {
  convert_file_choices c(0, "{DOCNAME}", 1, 0);
  c.fill_lists();
  ASSERT_EQ(c.save_as.size(), 16u);
  EXPECT_EQ(c.save_as.back().text, "AsciiMath");
  c.save_as_index = 5;
  c.file_type_changed(true);
  EXPECT_EQ(c.save_as.size(), 15u);
  EXPECT_EQ(c.save_as.front().text, "Velmorant file(.vqf)");
  EXPECT_EQ(c.save_as_index, 0);
  EXPECT_TRUE(c.extract_images_enabled());
  c.file_type_changed(true);
  EXPECT_EQ(c.save_as.size(), 15u);
  c.save_as_index = 3;
  c.file_type_changed(false);
  EXPECT_EQ(texts(c).front(), "Same Format");
  EXPECT_EQ(c.target(), 0);
  EXPECT_EQ(c.save_as.size(), 16u);
  EXPECT_FALSE(c.extract_images_enabled());
}

TEST(convert_file_choices, StyleSetsAndFiles) {
  const fs::path sets = get_style_sets_folder();
  for (const char* name : {"Wide.vqs", "Narrow.vqs", "notes.txt"}) write(sets / name, "x");
  convert_file_choices c(0, "", 1, 0);
  c.fill_lists();
  EXPECT_EQ(c.style_sets, (std::vector<std::string>{"Factory Setting", "Narrow", "Wide"}));
  for (const char* name : {"Wide.vqs", "Narrow.vqs", "notes.txt"}) fs::remove(sets / name);

  const fs::path dir = fresh("files");
  fs::create_directories(dir / "sub");
  write(dir / "a.vqf", "x");
  EXPECT_EQ(convert_file_choices::files_among(dir.string(), {"sub", "a.vqf"}), (std::vector<bool>{false, true}));
}

// A selected folder stands for the files of the chosen type it holds, sorted,
// without those of its own folders; the list shows folders first.
TEST(convert_file_choices, AFolderConvertsTheFilesOfTheTypeItHolds) {
  const fs::path dir = fresh("folders");
  fs::create_directories(dir / "sub" / "deeper");
  for (const char* name : {"sub/b.vqf", "sub/A.VQF", "sub/notes.txt", "sub/deeper/c.vqf", "z.vqf", "y.eps"})
    write(dir / name, "x");
  EXPECT_EQ(convert_file_choices::listed_names(dir.string(), "*.vqf;*.vqc"),
            (std::vector<std::string>{"sub", "z.vqf"}));
  EXPECT_EQ(convert_file_choices::files_to_convert(dir.string(), {"z.vqf", "sub"}, "*.vqf;*.vqc"),
            (std::vector<std::string>{(dir / "z.vqf").string(), (dir / "sub" / "A.VQF").string(),
                                      (dir / "sub" / "b.vqf").string()}));
  EXPECT_TRUE(convert_file_choices::files_to_convert(dir.string(), {"sub/deeper"}, "*.eps").empty());
}

TEST(convert_file_choices, LongStyleSetNamesAreShownCutAndReadWhole) {
  auto* notes = vq::test::install_fake_services();
  const std::string long_name = "Wide" + std::string(136, 'w');  // 140 characters
  ceqn_editor set;
  set.get_spacing(0).value = 99.0f;
  write(get_style_sets_folder() / (long_name + ".vqs"), write_native_document(set));
  const fs::path dir = fresh("long_set");
  fs::create_directories(dir / "out");
  ceqn_editor doc;
  write(dir / "a.vqf", write_native_document(doc));

  convert_file_choices c(0, "", 1, 0);
  c.fill_lists();
  ASSERT_EQ(c.style_sets.size(), 2u);
  EXPECT_EQ(c.style_sets[1], long_name.substr(0, 127));
  c.save_as_index = 1;  // native files
  c.apply_style_set = 1;
  c.style_set_index = 1;
  EXPECT_EQ(c.run_conversion((dir / "out").string(), {(dir / "a.vqf").string()}), "1 of 1 files converted");
  ceqn_editor restyled;
  ASSERT_TRUE(read_native_document(restyled, read(dir / "out" / "a.vqf"), 0));
  EXPECT_EQ(restyled.get_spacing(0).value, 99.0f);
  EXPECT_EQ(notes->entries().size(), 1u);  // the summary only
  fs::remove(get_style_sets_folder() / (long_name + ".vqs"));
  vq::test::reset_fake_services();
}

TEST(convert_file_choices, RunConvertsAndCarriesTheCounterOn) {
  auto* notes = vq::test::install_fake_services();
  const fs::path dir = fresh("run");
  ceqn_editor doc;
  const std::string native = write_native_document(doc);
  write(dir / "a.vqf", native);
  write(dir / "b.vqf", native);
  import_export_options& o = get_import_export_options();
  o.UseDefaultPathConvert = 1;
  o.DefaultPathConvert = (dir / "made" / "here").string();

  convert_file_choices c(1, "{DOCNAME}_{#}", 3, 1);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  EXPECT_EQ(c.run_conversion(dir.string(), {(dir / "a.vqf").string(), (dir / "b.vqf").string(),
                                            (dir / "c.vqf").string()}),
            "2 of 3 files converted");
  EXPECT_EQ(read(dir / "made" / "here" / "a_3.vqf"), native);
  EXPECT_EQ(read(dir / "made" / "here" / "b_4.vqf"), native);
  EXPECT_EQ(c.counter, 6);  // the missing file took a number too
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, "2 of 3 files converted");
  EXPECT_NE(read(c.log_file_path).find("2 of 3 files converted"), std::string::npos);
  reset_import_export_options();
  vq::test::reset_fake_services();
}

// A file refused at an equation limit is not converted, and the run's message
// box says which limit, the log off.
TEST(convert_file_choices, TheSummaryNamesTheLimitAFileWasRefusedAt) {
  auto* notes = vq::test::install_fake_services();
  const fs::path dir = fresh("limit");
  fs::create_directories(dir / "out");
  ceqn_editor doc;
  write(dir / "a.vqf", write_native_document(doc));
  write(dir / "past.vqf", "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C(" +
                              std::string(static_cast<size_t>(k_node_budget), 'a') + ")}\r}\r");
  convert_file_choices c(0, "", 1, 0);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  const std::string summary =
      "1 of 2 files converted\n1 file refused: " + input_refusal_message(input_refusal::too_large);
  EXPECT_EQ(c.run_conversion((dir / "out").string(), {(dir / "a.vqf").string(), (dir / "past.vqf").string()}),
            summary);
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries().back().text, summary);
  EXPECT_FALSE(fs::exists(dir / "out" / "past.vqf"));
  vq::test::reset_fake_services();
}

// A fresh folder `name` with its "out" folder and `count` native files of an
// empty equation, e0.vqf, e1.vqf, ..., for a run on workers.
struct worker_run_files {
  fs::path dir;
  std::string native;
  std::vector<std::string> files;
};
worker_run_files worker_run_files_in(const std::string& name, size_t count = 2) {
  ceqn_editor doc;
  worker_run_files r{fresh(name), write_native_document(doc), {}};
  for (size_t i = 0; i < count; ++i) {
    r.files.push_back((r.dir / ("e" + std::to_string(i) + ".vqf")).string());
    write(r.files.back(), r.native);
  }
  fs::create_directories(r.dir / "out");
  return r;
}

// "count folder": the first file waits (half a minute at most) until the
// outputs e1.vqf ... of the `count` others are in the folder, and leaves a
// mark beside the folder when they came.
void hold_first_until_the_others_are_written(size_t index, const std::string& argument) {
  std::istringstream in(argument);
  size_t count = 0;
  std::string folder;
  if (index != 0 || !(in >> count) || !std::getline(in >> std::ws, folder)) return;
  const auto written = [&] {
    for (size_t i = 1; i <= count; ++i)
      if (!fs::exists(fs::path(folder) / ("e" + std::to_string(i) + ".vqf"))) return false;
    return true;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!written() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (written()) std::ofstream(fs::path(folder).parent_path() / "the others were written");
}

// What the tests make workers do before a file. "mark": leaves a file named
// after the file's index in the folder the argument names, holding the
// worker's process id; "mark, crash first" crashes at the first file after.
[[maybe_unused]] const bool hooks_registered = [] {
  register_batch_worker_test_hook("mark", [](size_t index, const std::string& marks) {
    std::ofstream(fs::path(marks) / std::to_string(index)) << ::getpid();
  });
  register_batch_worker_test_hook("mark, crash first", [](size_t index, const std::string& marks) {
    std::ofstream(fs::path(marks) / std::to_string(index)) << ::getpid();
    if (index == 0) vq::test::crash_without_core();
  });
  register_batch_worker_test_hook("stop first", [](size_t index, const std::string&) {
    if (index == 0) ::raise(SIGSTOP);
  });
  register_batch_worker_test_hook("hold first until the others are written", hold_first_until_the_others_are_written);
  return true;
}();

}  // namespace

// The workers a run kept stay for the dialog's next run: it starts no process
// of its own.
TEST(convert_file_choices, TheNextRunConvertsOnTheWorkersOfTheLastOne) {
  if (batch_worker_count(SIZE_MAX) < 2) GTEST_SKIP() << "one core: no workers";
  auto* notes = vq::test::install_fake_services();
  const worker_run_files run = worker_run_files_in("kept_workers", 4);
  const fs::path& dir = run.dir;
  fs::create_directories(dir / "out2");
  // Each worker leaves a mark for each file it takes.
  const fs::path marks = dir / "marks";
  batch_worker_pool pool;
  // On a busy machine any file may keep its worker past the bound after which
  // the run starts another in its place: none does here.
  pool.set_held_file_bound(std::chrono::hours(24));
  {
    batch_settings s;
    s.output_folder = (dir / "out").string() + "/";
    s.target = target_native;
    CBatchConverter engine(s);
    convert_batch_files(engine, run.files, false, 2, &pool);
  }
  // Two, unless the first took every file before the second could start (a
  // busy machine may hold the run that long): each one started is kept.
  const int32_t started = pool.workers_started();
  ASSERT_GE(started, 1);
  ASSERT_EQ(pool.idle_workers(), static_cast<size_t>(started));
  fs::create_directories(marks);
  convert_file_choices c(0, "", 1, 0);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  c.workers = &pool;
  {
    const scoped_batch_worker_test_hook hook("mark", marks.string());
    EXPECT_EQ(c.run_conversion((dir / "out2").string(), {run.files[0], run.files[1]}), "2 of 2 files converted");
  }
  EXPECT_EQ(pool.workers_started(), started);
  for (const char* index : {"0", "1"}) EXPECT_TRUE(fs::exists(marks / index)) << index;
  for (const char* name : {"e0.vqf", "e1.vqf"}) EXPECT_TRUE(read(dir / "out2" / name) == run.native) << name;
  EXPECT_EQ(notes->entries().back().text, "2 of 2 files converted");
  vq::test::reset_fake_services();
}

// The dialog's run converts no file in the editor's own process: a first file
// that crashes its converter ends only the worker that took it, and the run
// goes on to report it, named, as a convert error.
TEST(convert_file_choices, AFirstFileThatCrashesItsConverterLeavesTheEditorRunning) {
  auto* notes = vq::test::install_fake_services();
  const worker_run_files run = worker_run_files_in("crash");
  const fs::path& dir = run.dir;
  // Each file's converter leaves its process id: none may be this process's.
  const fs::path marks = dir / "marks";
  fs::create_directories(marks);
  convert_file_choices c(0, "", 1, 1);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  {
    const scoped_batch_worker_test_hook hook("mark, crash first", marks.string());
    EXPECT_EQ(c.run_conversion((dir / "out").string(), run.files), "1 of 2 files converted");
  }
  for (const char* index : {"0", "1"}) {
    const std::string pid = read(marks / index);
    EXPECT_FALSE(pid.empty()) << index;
    EXPECT_NE(pid, std::to_string(::getpid())) << index;
  }
  EXPECT_FALSE(fs::exists(dir / "out" / "e0.vqf"));
  EXPECT_EQ(read(dir / "out" / "e1.vqf"), run.native);
  EXPECT_NE(read(c.log_file_path).find("\r\n Convert: " + run.files[0] + "\r\n  Error:Convert error\r\n\r\n"),
            std::string::npos)
      << read(c.log_file_path);
  EXPECT_EQ(notes->entries().back().text, "1 of 2 files converted");
  vq::test::reset_fake_services();
}

// A file whose converter stops responding holds the dialog's run no longer
// than the workers' silence limit: the run ends its worker, reports the file,
// named, as a conversion that stopped responding, and converts the others.
TEST(convert_file_choices, AFileWhoseConverterStopsRespondingIsReportedAndTheRunEnds) {
  auto* notes = vq::test::install_fake_services();
  const worker_run_files run = worker_run_files_in("stuck");
  const fs::path& dir = run.dir;
  convert_file_choices c(0, "", 1, 1);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  std::string summary;
  {
    const scoped_batch_worker_test_hook hook("stop first");
    vq::test::within_guard([&] {
      batch_worker_pool pool;
      pool.set_silence_limit(std::chrono::seconds(2));
      c.workers = &pool;
      summary = c.run_conversion((dir / "out").string(), run.files);
      c.workers = nullptr;
    });
  }
  EXPECT_EQ(summary, "1 of 2 files converted");
  EXPECT_FALSE(fs::exists(dir / "out" / "e0.vqf"));
  EXPECT_EQ(read(dir / "out" / "e1.vqf"), run.native);
  EXPECT_NE(read(c.log_file_path)
                .find("\r\n Convert: " + run.files[0] +
                      "\r\n  Error:Convert error: The conversion stopped responding and was ended.\r\n\r\n"),
            std::string::npos)
      << read(c.log_file_path);
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, "1 of 2 files converted");
  vq::test::reset_fake_services();
}

// A file that keeps its worker busy does not keep the others waiting: once
// the run's one worker is held on it past the bound, another starts in its
// place and converts the rest, and the summary names the slow file.
TEST(convert_file_choices, ASlowFileHoldsItsWorkerAloneAndIsNamed) {
  if (batch_worker_count(SIZE_MAX) < 2) GTEST_SKIP() << "one core: the run has one worker";
  auto* notes = vq::test::install_fake_services();
  const worker_run_files run = worker_run_files_in("slow", 6);
  convert_file_choices c(0, "", 1, 0);
  c.fill_lists();
  c.save_as_index = 1;  // native files
  batch_worker_pool pool;
  // Held as long as the run waits before it starts another worker, the file is named.
  pool.set_slow_file_bound(pool.held_file_bound());
  c.workers = &pool;
  std::string summary;
  {
    const scoped_batch_worker_test_hook hook("hold first until the others are written",
                                             "5 " + (run.dir / "out").string());
    summary = c.run_conversion((run.dir / "out").string(), run.files);
  }
  c.workers = nullptr;
  EXPECT_TRUE(fs::exists(run.dir / "the others were written")) << "the slow file held the others";
  EXPECT_EQ(summary, "6 of 6 files converted\n1 file took long to convert: e0.vqf");
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(read(run.dir / "out" / ("e" + std::to_string(i) + ".vqf")), run.native) << i;
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, summary);
  vq::test::reset_fake_services();
}
