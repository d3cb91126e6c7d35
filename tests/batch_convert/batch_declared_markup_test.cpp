// Convert of markup whose own document type declaration asks for something:
// a MathML file's own entities are written as their text; a file asking past
// the limits is refused, the log and the summary naming the limit, and
// nothing is written for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/declared_markup.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

TEST(BatchDeclaredMarkup, OneVerdictAsEveryRoadGivesIt) {
  const fs::path dir = fresh_folder("BatchDeclaredMarkup");
  fs::create_directories(dir / "out");
  batch_settings s = settings_for(dir / "out", target_native);
  s.log_on = 1;
  s.log_file_path = dir / "run.log";
  const std::vector<vq::test::declared_markup> texts = vq::test::declared_markup_texts();
  for (const auto& m : texts) write_text(dir / m.file, m.text);
  std::string summary;
  {
    CBatchConverter converter(s);
    for (const auto& m : texts) {
      SCOPED_TRACE(m.what);
      EXPECT_EQ(converter.ConvertFile((dir / m.file).string()), m.refused == input_refusal::none);
      if (m.refused != input_refusal::none) EXPECT_EQ(converter.ErrorText(), input_refusal_message(m.refused));
    }
    summary = converter.SummaryText();
  }
  EXPECT_EQ(summary, "2 of 7 files converted\n2 files refused: " + input_refusal_message(input_refusal::too_deep) +
                         "\n2 files refused: " + input_refusal_message(input_refusal::too_many_attributes) +
                         "\n1 file refused: " + input_refusal_message(input_refusal::declaration_budget));
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir / "out")) written.insert(entry.path().filename().string());
  EXPECT_EQ(written, (std::set<std::string>{"own-entity.vqf", "own-entity-equals.vqf"}));
  for (const auto& m : texts) {
    if (m.refused != input_refusal::none) continue;
    const std::string output =
        vq::test::joined_runs(read_text(dir / "out" / fs::path(m.file).replace_extension(".vqf")));
    EXPECT_NE(output.find(m.content), std::string::npos) << m.what << output;
  }
  const std::string log = read_text(dir / "run.log");
  EXPECT_NE(log.find("\r\n Convert: " + (dir / "chain.mml").string() + "\r\n      To: " +
                     (dir / "out" / "chain.vqf").string() + "\r\n  Error:" +
                     input_refusal_message(input_refusal::declaration_budget) + "\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
