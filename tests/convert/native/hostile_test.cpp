// Hostile native texts: every reader refuses them with a reason or reads them
// soundly (the suite runs under AddressSanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/native/CMlVqf.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"
#include "tests/support/test_env.h"

namespace {

using namespace convert_test;
namespace fs = std::filesystem;

// Reads the text with all four readers and writes what they read; "ok" when
// all read it, else the first refusal as "error N location". A refusal
// without an error code fails the test.
std::string read_everywhere(const std::string& text) {
  std::string result = "ok";
  std::string out;
  auto note = [&](bool ok) {
    if (ok) return;
    EXPECT_NE(CMlError::GetInstance().GetCode(), 0) << "a refusal without a reason";
    if (result == "ok") {
      result = "error " + std::to_string(CMlError::GetInstance().GetCode()) + " " +
               CMlError::GetInstance().GetLocation();
    }
  };
  clear_conversion_reports();
  CMlVqf mathml(MathMLExportSettings{}, "", "", "");
  bool ok = mathml.ReadVqf(text);
  note(ok);
  if (ok) EXPECT_TRUE(mathml.OutputMathML(out) || CMlError::GetInstance().GetCode() != 0);
  LatexExportSettings latex_settings;
  latex_settings.LaTeXExpPackages = 0xFFF;
  CMlVqfLtx latex(latex_settings, "", "", "");
  ok = latex.ReadVqf(text);
  note(ok);
  if (ok) latex.OutputLatex(out, 0);
  CMlVqfAsciiMath ascii{AsciiMathExportSettings{}};
  ok = ascii.ReadVqf(text);
  note(ok);
  if (ok) ascii.OutputQuery(out);
  CMlVqfMathSpeech speech{SpeechExportSettings{}};
  ok = speech.ReadVqf(text);
  note(ok);
  if (ok) speech.OutputMathSpeech(out);
  return result;
}

std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST_F(ConvertTest, HostileContents) {
  const struct {
    std::string content;
    const char* result;
  } cases[] = {
      // nesting: refused before the stack runs out, whatever the construct
      {nested("\\B{", "\\C(x)", "}", 150), "ok"},
      {nested("\\B{", "\\C(x)", "}", 400), "error 3 CMlVqf::ReadContent"},
      {nested("\\T(6){\\B{", "\\C(x)", "}\\B{}\\V(23)}", 400), "error 3 CMlVqf::ReadContent"},
      {nested("\\T(47,1,1,0,0){\\R(1,0){\\B{", "", "}}}", 400), "error 3 CMlVqf::ReadContent"},
      {nested("\\A(2,1){\\B{", "\\C(x)", "}}", 400), "error 3 CMlVqf::ReadContent"},
      // counts and numbers beyond any range
      {"\\B{\\T(47,2147483647,2147483647,0,0){}}", "error 3 CMlVqf::ReadMatrix"},
      {"\\B{\\T(47,-2147483648,1,0,0){\\R(1,0){}}}", "error 3 CMlVqf::ReadMatrix"},
      {"\\B{\\T(99999999999999999999){\\B{}}\\S(99999999999999999999)\\u(-99999999999)\\SP(4294967296)}", "ok"},
      {"\\B{\\C[9999999999,-9999999999,,99999999999,,,1e308,99999999999,99999999999](x)}", "ok"},
      {"\\B{\\T(15){}\\T(18){}\\T(15)\\T(18)}", "ok"},
      {"\\B{\\C(x)\\T(15){}\\T{}}", "error 3 CMlVqf::ReadContent"},  // a template without a subtype
      {"\\B{\\T(35){\\B{}\\L}}", "error 3 CMlVqf::ReadSum"},
      {"\\B{\\M(0,0){" + std::string(2000, '&') + "}}", "ok"},
      // unbalanced and escaped brackets
      {"\\B{\\C(x\\\\\\})}", "ok"},
      {"\\B{\\C(", "error 3 CMlVqf::ReadCharacter"},
      {"\\B{\\T(6){\\B{\\C(x)}", "error 3 CMlVqf::ReadFraction"},
      {"}}}}\\B{\\C(x)}", "error 3 CMlVqf::ReadVqf"},  // the content block ends at once
      {std::string("\\B{\\C(\0\xff\x01)}", 12), "ok"},
  };
  for (const auto& c : cases) {
    std::string text = native_of(c.content);
    EXPECT_EQ(read_everywhere(text), c.result) << c.content.substr(0, 80);
  }
}

TEST_F(ConvertTest, HostileSettings) {
  const struct {
    std::string settings;
    const char* result;
  } cases[] = {
      {default_settings() + "\\STYLE(2," + std::string(5000, 'F') + " Bold Italic,3)", "ok"},
      {default_settings() + "\\COLOR(0," + std::string(5000, 'c') + ",1,0,0,1)", "ok"},
      {default_settings() + "\\STYLE(99999999999,x,1)\\STYLE(-4,x,1)\\COLOR(-1,x)\\SIZE(7)", "ok"},
      {"\\SIZE(0,0,12)\\SIZE(1,1,50)\\SIZE(2,1,35)", "error 3 CMlVqf::ReadVqf"},
      {"\\SIZE(0,2,1e309)\\SIZE(1,1,50)\\SIZE(2,1,35)", "ok"},
      {"\\SIZE(", "error 3 CMlVqf::ReadVqf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_everywhere(native_of("\\B{\\C(x)}", "Velmorant Pro Win v8.42", c.settings)), c.result)
        << c.settings.substr(0, 80);
  }
  EXPECT_EQ(read_everywhere("\\CREATOR(Velmorant Win)"), "error 3 CMlVqf::ReadVqf");
  EXPECT_EQ(read_everywhere("\\CREATOR(a b c)\\SETTING{x}\\CONTENT{x}"), "error 7 CMlVqf::ReadVqf 1");
  EXPECT_EQ(read_everywhere(""), "error 3 CMlVqf::ReadVqf");
}

using vq::test::read_file;

// Every prefix of every native corpus text, at forty spaced cut points.
TEST_F(ConvertTest, TruncatedCorpusTexts) {
  size_t read = 0, refused = 0;
  for (const auto& entry : fs::recursive_directory_iterator(vq::test::data_dir() / "native")) {
    if (entry.path().extension() != ".vqf") continue;
    std::string text = read_file(entry.path());
    size_t step = std::max<size_t>(1, text.size() / 40);
    for (size_t cut = 0; cut < text.size(); cut += step) {
      (read_everywhere(text.substr(0, cut)) == "ok" ? read : refused)++;
    }
  }
  EXPECT_GT(refused, 0u);
  EXPECT_GT(read, 0u);  // a cut in the content's last closing braces still reads
}

}  // namespace
