// Native text read by the converter and written back by the conversion tree
// reads into the editor as the same equation as the original text.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "convert/native/CMlVqf.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/convert/tree_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

using namespace convert_test;
namespace fs = std::filesystem;

using vq::test::read_file;

// The editor's content line for a whole native text, "<refused>" when refused.
std::string editor_content_of(const std::string& text) {
  vq::test::install_fake_services();
  std::string content = "<refused>";
  ceqn doc;
  if (read_native_document(doc, text)) {
    std::string written = write_native_document(doc);
    const std::string open = "\\CONTENT\r{\r";
    size_t start = written.find(open);
    size_t end = written.rfind("\r}");
    if (start != std::string::npos && end != std::string::npos && end > start) {
      content = written.substr(start + open.size(), end - start - open.size());
    }
  }
  vq::test::reset_fake_services();
  return content;
}

std::vector<fs::path> corpus() { return vq::test::data_files({"native", "render"}, ".vqf"); }

// The content with what the converter does not carry made equal: attribute
// blocks (the converter resolves the character styles into explicit faces)
// and the header options of templates other than the matrix.
std::string structure_of(const std::string& content) {
  std::string out;
  for (size_t i = 0; i < content.size(); ++i) {
    char c = content[i];
    if (c == '\\' && i + 1 < content.size() && !std::isalpha(static_cast<unsigned char>(content[i + 1]))) {
      out += content.substr(i, 2);  // an escaped character
      ++i;
      continue;
    }
    if (c == '[' && i > 0 && std::isalpha(static_cast<unsigned char>(content[i - 1]))) {
      i = content.find(']', i);  // attribute blocks hold no brackets
      if (i == std::string::npos) break;
      continue;
    }
    if (c == '(' && out.size() >= 2 && out.compare(out.size() - 2, 2, "\\T") == 0) {
      size_t close = content.find(')', i);
      std::string args = content.substr(i + 1, close - i - 1);
      if (args.rfind("47,", 0) != 0) args = args.substr(0, args.find(','));
      out += "(" + args + ")";
      i = close;
      continue;
    }
    out += c;
  }
  // Runs that the editor joins once their attributes are equal.
  static const std::regex joined(R"((\\C\((?:\\.|[^\\()])*)\)\\C\()");
  for (std::string before; before != out;) {
    before = out;
    out = std::regex_replace(out, joined, "$1");
  }
  return out;
}

TEST(ConvertRoundTrip, StructureIgnoresAttributesAndTemplateOptions) {
  EXPECT_EQ(structure_of("\\B[4,-4,1,,,,,,130,3,131]{\\C[,,,,,,,4,,](\\[x\\))\\C[,1](y)\\S(1)\\C(z)\\T(0,3){\\B{}\\V[1](3)}"
                         "\\T(47,2,2,0,0){}}"),
            "\\B{\\C(\\[x\\)y)\\S(1)\\C(z)\\T(0){\\B{}\\V(3)}\\T(47,2,2,0,0){}}");
}

// The corpus texts that the converter cannot carry whole, and why.
const char* lossy_reason(const std::string& name) {
  static const struct {
    const char* name;
    const char* reason;
  } known[] = {
      {"char_escapes", "the figure dash becomes a Unicode character, which the editor keeps as code 0x2012"},
      {"char_wide", "double-byte runs are written back as plain runs of their bytes"},
      {"templates_all", "its box template has a one-item frame glyph, which the converter refuses"},
      {"framed_struck", "slot templates are written as their boxes"},
      {"rules_divisions", "the text readers fold kind 60 into 54 and give kind 6 the default bar"},
      {"scripts_limits_accents", "accent templates are written as accent elements"},
  };
  for (const auto& k : known) {
    if (name == k.name) return k.reason;
  }
  return nullptr;
}

TEST(ConvertRoundTrip, BothCorporaReadBackAsTheOriginal) {
  size_t compared = 0;
  for (const fs::path& file : corpus()) {
    std::string name = file.stem().string();
    std::string original = read_file(file);
    // The editor's own text of the file (the render corpus carries no settings).
    ceqn doc;
    vq::test::install_fake_services();
    bool readable = read_native_document(doc, original);
    std::string normalised = readable ? write_native_document(doc) : std::string();
    vq::test::reset_fake_services();
    ASSERT_TRUE(readable) << file;
    if (lossy_reason(name) != nullptr) continue;
    std::string expected = editor_content_of(normalised);

    reset_conversion();
    // A text reader: its fractions keep the default bar glyphs (the MathML
    // reader's fraction values are for MathML only).
    CMlVqfAsciiMath reader{AsciiMathExportSettings{}};
    ASSERT_TRUE(reader.ReadVqf(normalised)) << file << ": " << CMlError::GetInstance().GetLocation();
    if (!CMlWarning::GetInstance().GetWarningText().empty()) continue;  // the reader left something out
    ImportSettings settings;
    settings.Platform = static_cast<int16_t>(reader.GetPlatform());
    settings.CreatorVersion = static_cast<int16_t>(reader.GetVersion());
    std::string written = reader.GetInformation()->GenerateVqf(settings) +
                          reader.GetPreference()->GenerateVqf(settings) + reader.GetRoot()->GenerateVqf(settings);
    EXPECT_EQ(structure_of(editor_content_of(written)), structure_of(expected)) << file;
    ++compared;
  }
  EXPECT_GE(compared, 25u);
}

}  // namespace
