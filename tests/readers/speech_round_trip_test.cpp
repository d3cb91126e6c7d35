// The speech text the converter writes for both corpora (the golden outputs
// of the converter's tests) read back: the equation, written as speech again
// with the same settings, gives the same text wherever the spoken words carry
// what the equation holds. The texts that cannot are listed with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/readers/reader_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

using namespace readers_test;
namespace fs = std::filesystem;

using vq::test::read_file;

struct spoken {
  std::string name;  // golden file and variant
  bool all_end_clauses;
  std::string text;
};

// The speech sections of a golden file, without their warning lines; texts
// the writer refused or left empty are not there to read.
std::vector<spoken> speech_sections(const fs::path& file) {
  std::vector<spoken> found;
  std::istringstream lines(read_file(file));
  spoken* current = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("== ", 0) == 0) {
      current = nullptr;
      const bool all = line == "== speech all end clauses ==";
      if (all || line == "== speech default ==") {
        found.push_back({file.stem().string() + (all ? " all end clauses" : " default"), all, ""});
        current = &found.back();
      }
      continue;
    }
    if (current == nullptr || line.rfind("! ", 0) == 0) continue;
    if (!current->text.empty()) current->text += "\n";
    current->text += line;
  }
  std::erase_if(found, [](const spoken& s) { return s.text.empty() || s.text.rfind("refused ", 0) == 0; });
  return found;
}

// The speech of a read text written again, or what went wrong.
std::string spoken_again(const std::string& text, const SpeechExportSettings& options) {
  ImportSettings settings = windows();
  settings.UncheckedText = 1;  // as a speech file is read
  std::string native;
  if (!convert_speech_to_vqf(text, native, settings)) return "<not read: " + error_text() + ">";
  const std::string written = editor_written(native);
  if (written.empty()) return "<refused by the editor>";
  std::string again;
  if (!convert_vqf_to_speech(written, again, options)) return "<not written: " + error_text() + ">";
  return again;
}

struct spoken_text {
  std::string name;
  std::string text;
  SpeechExportSettings options;  // what wrote it
};

// Every text read back must speak the same, except those listed with the
// reason why; prints how many do.
void expect_round_trips(const std::vector<spoken_text>& texts, const std::map<std::string, std::string>& differ) {
  int same = 0;
  std::string report;
  for (const spoken_text& source : texts) {
    clear_conversion_reports();
    const std::string again = spoken_again(source.text, source.options);
    const bool listed = differ.count(source.name) != 0;
    if (again == source.text) {
      ++same;
      EXPECT_FALSE(listed) << source.name << " now reads back the same: take it off the list";
      continue;
    }
    report += source.name + " (" + (listed ? differ.at(source.name) : "?") + ")\n  was:   " + source.text +
              "\n  again: " + again + "\n";
    EXPECT_TRUE(listed) << source.name << "\n  was:   " << source.text << "\n  again: " << again;
  }
  std::cout << same << " of " << texts.size() << " texts speak the same when read back\n" << report;
  EXPECT_EQ(static_cast<int>(texts.size()) - same, static_cast<int>(differ.size()));
}

TEST_F(ReaderTest, GoldenSpeechReadsBackToTheSameSpeech) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(VQ_TEST_DATA_DIR).parent_path() / "convert" / "golden")) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 40u);
  std::vector<spoken_text> texts;
  for (const fs::path& file : files) {
    for (const spoken& section : speech_sections(file)) {
      SpeechExportSettings options;
      options.MathSpeechAllEndClause = section.all_end_clauses ? 1 : 0;
      texts.push_back({section.name, section.text, options});
    }
  }
  ASSERT_GE(texts.size(), 70u);
  // What the words cannot carry.
  expect_round_trips(texts, {
      {"native_char_wide default", "double-byte characters are no words: only printable ASCII is read"},
      {"native_char_wide all end clauses", "double-byte characters are no words: only printable ASCII is read"},
      // "over hat" is a modifier of the one item before it (the original hat
      // spans "a b"), and "double prime" after "f sub 1" puts the accent over
      // the script, which the editor's accents (characters only) drop.
      {"render_scripts_limits_accents default", "a wide hat and a prime over a script"},
      {"render_scripts_limits_accents all end clauses", "a wide hat and a prime over a script"},
  });
}

TEST_F(ReaderTest, SpeechWithTheUsersDefaultOptionsReadsBack) {
  // Words joined by dashes, letters read as words, numbers whole: the
  // options a user starts with.
  const std::vector<fs::path> files = vq::test::data_files({"render"}, ".vqf");
  std::vector<spoken_text> texts;
  for (int16_t all_end_clauses : {0, 1}) {
    SpeechExportSettings options;
    options.MathSpeechReadByWord = 1;
    options.MathSpeechReadByWholeNumber = 1;
    options.MathSpeechDashBetween = 1;
    options.MathSpeechAllEndClause = all_end_clauses;
    for (const fs::path& file : files) {
      std::string text;
      ASSERT_TRUE(convert_vqf_to_speech(editor_written(read_file(file)), text, options)) << file;
      texts.push_back({file.stem().string() + (all_end_clauses ? " all end clauses" : ""), text, options});
    }
  }
  // Letters kept apart in the equation by a style of their own, or by a
  // construct the speech leaves out, are spoken as separate words; read
  // back they are one run, spoken as one word.
  const char* k_runs = "letters apart only by style or an unspoken construct";
  expect_round_trips(texts, {
      {"arrows_frames", k_runs},
      {"arrows_frames all end clauses", k_runs},
      {"framed_struck", k_runs},
      {"framed_struck all end clauses", k_runs},
      {"vector_long_arrows", k_runs},
      {"vector_long_arrows all end clauses", k_runs},
      {"scripts_limits_accents", "a wide hat and a prime over a script"},
      {"scripts_limits_accents all end clauses", "a wide hat and a prime over a script"},
  });
}

}  // namespace
