// A folder converted into itself, twice with the same choices: the second run
// converts the sources the first converted, not the first run's outputs, and
// sets aside each output it replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/batch/convert_file_choices.h"
#include "app/file_filters.h"
#include "batch/convert/CBatchConverter.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::data_dir;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The lines of `log` that start with `prefix`, in order.
std::vector<std::string> lines_starting(const std::string& log, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

// What a run left: its summary, its part of the log, and every file of the folder.
struct folder_run {
  std::string summary, log;
  std::map<std::string, std::string> files;
};

// Converts `dir` into itself to PNG with its All Readable files chosen by
// "Select All", the dialog's other choices as they first are.
folder_run convert_into_itself(const fs::path& dir, const fs::path& log) {
  const std::string patterns = convert_filter_rows().front().second;
  const std::vector<std::string> listed = convert_file_choices::listed_names(dir.string(), patterns);
  const std::vector<bool> chosen = convert_file_choices::files_among(dir.string(), listed);
  std::vector<std::string> selected;
  for (size_t i = 0; i < listed.size(); ++i)
    if (chosen[i]) selected.push_back(listed[i]);
  convert_file_choices c(0, "", 1, 1);
  c.fill_lists();
  c.choose_target(target_png);
  c.log_file_path = log.string();
  const size_t logged = read(log).size();
  folder_run r;
  r.summary = c.run_conversion(dir.string(), convert_file_choices::files_to_convert(dir.string(), selected, patterns));
  r.log = read(log).substr(logged);
  for (const auto& entry : fs::directory_iterator(dir))
    r.files[entry.path().filename().string()] = entry.is_directory() ? "(a folder)" : read(entry.path());
  return r;
}

TEST(convert_folder_into_itself, ASecondRunConvertsTheSameSourcesAndSetsAsideWhatItReplaces) {
  vq::test::install_fake_services();
  const fs::path root = vq::test::sandbox_dir() / "convert_into_itself";
  fs::remove_all(root);
  const fs::path dir = root / "folder";
  fs::create_directories(root / "scratch");
  fs::create_directories(dir);
  // A picture that carries its equation, as a run writes it.
  {
    fs::copy_file(data_dir() / "render" / "accent_sum.vqf", root / "scratch" / "picture.vqf");
    batch_settings s;
    s.output_folder = (root / "scratch").string();
    s.target = target_png;
    CBatchConverter converter(s);
    ASSERT_TRUE(converter.ConvertFile((root / "scratch" / "picture.vqf").string())) << converter.ErrorText();
    fs::copy_file(root / "scratch" / "picture.png", dir / "picture.png");
  }
  fs::copy_file(data_dir() / "render" / "nested_scripts.vqf", dir / "alpha.vqf");
  fs::copy_file(data_dir() / "word" / "one_package.docx", dir / "one_package.docx");
  write(dir / "frac.mml", "<math><mfrac><mi>x</mi><mn>2</mn></mfrac></math>");
  write(dir / "power.tex", "$x^{2}+1$");
  write(dir / "broken.mml", "<math><mfrac><mi>x</mi>");  // cut short: fails both times
  const fs::path log = root / "run.log";

  const folder_run first = convert_into_itself(dir, log);
  EXPECT_EQ(first.summary, "5 of 6 files converted");
  const std::string d = dir.string() + "/";
  const std::vector<std::string> sources = {
      " Convert: " + d + "alpha.vqf\r",        " Convert: " + d + "broken.mml\r", " Convert: " + d + "frac.mml\r",
      " Convert: " + d + "one_package.docx\r", " Convert: " + d + "picture.png\r", " Convert: " + d + "power.tex\r"};
  EXPECT_EQ(lines_starting(first.log, " Convert: "), sources);
  const std::set<std::string> outputs = {"alpha.png",         "frac.png",    "one_package_1.png",
                                         "one_package_2.png", "picture.png", "power.png"};
  for (const std::string& name : outputs) EXPECT_TRUE(first.files.contains(name)) << name;
  EXPECT_TRUE(first.files.contains("picture_Old.png"));  // the picture replaced by its own conversion

  const folder_run second = convert_into_itself(dir, log);
  EXPECT_EQ(second.summary, first.summary);
  // The same sources, in the same order; no output of the run, no copy set aside.
  EXPECT_EQ(lines_starting(second.log, " Convert: "), sources) << second.log;
  EXPECT_EQ(lines_starting(second.log, "  Error:"), lines_starting(first.log, "  Error:"));
  // Each output of the last run that a source of this one writes again is named, with that source.
  const auto skipped = [&](const std::string& output, const std::string& source) {
    return "    Skip: " + d + output + "\r\n  Reason: It is the output of " + d + source + " in this run\r\n";
  };
  for (const auto& [output, source] : std::vector<std::pair<std::string, std::string>>{
           {"alpha.png", "alpha.vqf"},
           {"frac.png", "frac.mml"},
           {"one_package_1.png", "one_package.docx"},
           {"one_package_2.png", "one_package.docx"},
           {"power.png", "power.tex"}})
    EXPECT_NE(second.log.find(skipped(output, source)), std::string::npos) << output << "\n" << second.log;
  EXPECT_EQ(lines_starting(second.log, "    Skip: ").size(), 5u);
  // One copy set aside for each output replaced, holding what the first run wrote.
  std::map<std::string, std::string> added;
  for (const auto& [name, bytes] : second.files)
    if (!first.files.contains(name)) added[name] = bytes;
  EXPECT_EQ(added, (std::map<std::string, std::string>{{"alpha_Old.png", first.files.at("alpha.png")},
                                                       {"frac_Old.png", first.files.at("frac.png")},
                                                       {"one_package_1_Old.png", first.files.at("one_package_1.png")},
                                                       {"one_package_2_Old.png", first.files.at("one_package_2.png")},
                                                       {"picture_Old1.png", first.files.at("picture.png")},
                                                       {"power_Old.png", first.files.at("power.png")}}));
  // And the outputs are what the first run wrote: each from its own source again.
  for (const std::string& name : outputs) EXPECT_EQ(second.files.at(name), first.files.at(name)) << name;
  vq::test::reset_fake_services();
}

}  // namespace
