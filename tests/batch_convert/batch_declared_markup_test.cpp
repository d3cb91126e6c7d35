// Convert of markup whose own document type declaration asks for something:
// a MathML file's own entities are written as their text; a file asking past
// the limits is refused, the log and the summary naming the limit, and
// nothing is written for it. A MathML file in UTF-16 or UCS-4 is converted
// as its UTF-8 twin.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "batch/convert/CBatchConverter.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/declared_markup.h"
#include "tests/support/wide_text.h"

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

// An output without its date: a twin written a second later differs there alone.
std::string undated(std::string native) {
  const std::size_t at = native.find("\\DATE(");
  if (at != std::string::npos) native.erase(at, native.find('\n', at) - at);
  return native;
}

// A MathML file in UTF-16 or UCS-4 gives what its UTF-8 twin gives: the same
// output, or the same refusal at a limit.
TEST(BatchDeclaredMarkup, MathmlInUtf16OrUcs4ConvertsAsItsUtf8Twin) {
  const fs::path dir = fresh_folder("BatchWideMathml");
  fs::create_directories(dir / "out");
  std::vector<vq::test::declared_markup> texts;
  for (const auto& m : vq::test::declared_markup_texts()) {
    if (fs::path(m.file).extension() == ".mml") texts.push_back(m);
  }
  texts.push_back({"a sum", "sum.mml", vq::test::mathml_namespace_start() + "<mi>x</mi><mo>+</mo><mn>1</mn></math>",
                   input_refusal::none, "\\C(x)"});
  CBatchConverter converter(settings_for(dir / "out", target_native));
  for (const auto& m : texts) {
    SCOPED_TRACE(m.what);
    write_text(dir / m.file, m.text);
    ASSERT_EQ(converter.ConvertFile((dir / m.file).string()), m.refused == input_refusal::none);
    const fs::path output = dir / "out" / fs::path(m.file).replace_extension(".vqf");
    const std::string twin = m.refused == input_refusal::none ? undated(read_text(output)) : converter.ErrorText();
    if (m.refused == input_refusal::none) EXPECT_NE(vq::test::joined_runs(twin).find(m.content), std::string::npos);
    for (const vq::test::wide_form form : vq::test::k_wide_forms) {
      const std::string name = std::string(vq::test::name_of(form)) + "-" + m.file;
      write_text(dir / name, vq::test::in_wide_form(m.text, form));
      EXPECT_EQ(converter.ConvertFile((dir / name).string()), m.refused == input_refusal::none) << name;
      EXPECT_EQ(m.refused == input_refusal::none
                    ? undated(read_text(dir / "out" / fs::path(name).replace_extension(".vqf")))
                    : converter.ErrorText(),
                twin)
          << name;
    }
  }
}

}  // namespace
