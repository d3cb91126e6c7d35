// Native text of the render corpus written as MathML by the converter and
// read back: the result, normalised by the editor's reader and writer, is
// kept beside the tests (VQ_UPDATE_GOLDEN=1 rewrites it; review it like code).
// Every difference from the original is one the MathML cannot carry; the
// reader's notes list them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/readers/reader_fixture.h"
#include "tests/support/mathml_characters.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

using namespace readers_test;
namespace fs = std::filesystem;

using vq::test::read_file;

std::string editor_content_line(const std::string& native) {
  std::string written = editor_written(native);
  size_t start = written.find("\\CONTENT");
  if (start == std::string::npos) return "<refused>";
  std::string content = written.substr(start);
  content.erase(std::remove(content.begin(), content.end(), '\r'), content.end());
  return content;
}

TEST_F(ReaderTest, RenderCorpusSurvivesAMathMLRoundTrip) {
  const std::vector<fs::path> files = vq::test::data_files({"render"}, ".vqf");
  ASSERT_GE(files.size(), 20u);

  std::string report;
  int exact = 0;
  for (const fs::path& file : files) {
    clear_conversion_reports();
    // The corpus files hold no settings; the editor's writing adds them.
    std::string original = editor_written(read_file(file));
    ASSERT_FALSE(original.empty()) << file;
    std::string mathml, back;
    std::string name = file.filename().string();
    if (!convert_vqf_to_mathml(original, mathml, MathMLExportSettings{}, "", "", "")) {
      // What the MathML writer cannot write, the reader never sees.
      report += name + ": not written (" + error_text() + ")\n";
      continue;
    }
    ASSERT_TRUE(convert_mathml_to_vqf(mathml, back, windows())) << name << " " << error_text() << "\n" << mathml;
    std::string before = editor_content_line(original);
    std::string after = editor_content_line(back);
    ASSERT_NE(after, "<refused>") << name;
    if (before == after) {
      ++exact;
      report += name + ": same\n";
    } else {
      report += name + ": " + after + "\n";
    }
  }
  EXPECT_GE(exact, 3);

  const fs::path golden = fs::path(VQ_TEST_DATA_DIR) / "readers" / "mathml_round_trip.txt";
  const char* update = std::getenv("VQ_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary) << report;
    return;
  }
  EXPECT_EQ(report, read_file(golden));
}

// Characters the program's tables lack that faces of the machine hold (Latin
// Extended-A and -B, IPA, spacing modifiers, Cyrillic Supplement) come back
// from MathML through the native text as they were, with no warning; one
// that no face holds comes back as "?", named.
TEST_F(ReaderTest, CharactersBeyondTheTablesSurviveTheRoundTrip) {
  const std::string characters = "\u0101\u01B5\u0259\u0283\u02BC\u0513";
  std::string native;
  ASSERT_TRUE(convert_mathml_to_vqf(
      "<math><mi>&#x101;&#x1B5;</mi><mo>&#x259;</mo><mi>&#x283;&#x2BC;</mi><mtext>&#x513;</mtext></math>",
      native, windows()))
      << error_text();
  EXPECT_EQ(warnings(), "");
  const std::string saved = editor_written(native);
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.find("](257,437,601,643,700,1299)}"), std::string::npos) << saved;
  MathMLExportSettings options;
  options.MathMLExpEntity = 0;
  std::string mathml;
  ASSERT_TRUE(convert_vqf_to_mathml(saved, mathml, options, "", "", "")) << error_text();
  EXPECT_EQ(vq::test::mathml_characters(mathml), characters) << mathml;
  EXPECT_EQ(warnings(), "");

  ASSERT_TRUE(convert_mathml_to_vqf("<math><mi>a&#x378;</mi></math>", native, windows()));
  EXPECT_EQ(warnings(), "The Unicode is not supported. Converted to '?' : 888\n");
  ASSERT_TRUE(convert_vqf_to_mathml(editor_written(native), mathml, options, "", "", ""));
  EXPECT_EQ(vq::test::mathml_characters(mathml), "a?");
}

}  // namespace
