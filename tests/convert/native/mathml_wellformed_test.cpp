// Every MathML document the converter writes is well-formed XML in UTF-8 on
// its own: xmllint, without the network and without any DTD, accepts it. The
// equations are every native file of the test data, written in every form of
// the options, and the real-world corpus as read from MathML and written back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/convert/native_fixture.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::read_file;

// Equations that carry what a code page alone cannot: accented text, a
// double-byte run, letters of the styled alphabets, an unknown symbol,
// delimiters without a character, an ampersand.
constexpr const char* k_awkward[] = {
    "\\B{\\u(233,8364)\\W(\x88\xEA\x83\\\\)\\C(a\\&b<c)}",
    "\\B{\\C[,,,33,,,,0,,](Rz)\\C[,,,35,,,,0,,](g)\\C[,,,36,,,,2,,](T)\\S(700)\\S(1)}",
    "\\B{\\T(0,3){\\B{\\C(x)}\\V(21)\\V(38)}\\T(46){\\B{\\C(x)}\\V(23)}\\A(0,16){\\C(y)}}",
};

// The document the editor writes for a native text (its settings completed).
std::string editor_written(const std::string& native) {
  vq::test::install_fake_services();
  ceqn doc;
  std::string written = read_native_document(doc, native) ? write_native_document(doc) : std::string();
  vq::test::reset_fake_services();
  return written;
}

struct written_file {
  std::string name;
  std::string text;
};

// The complaint of xmllint about the files, "" when it accepts them all.
std::string xmllint_complaint(const std::vector<written_file>& files) {
  const fs::path dir = vq::test::sandbox_dir() / "wellformed";
  fs::create_directories(dir);
  std::string command = "xmllint --noout --nonet";
  for (const written_file& f : files) {
    std::ofstream(dir / f.name, std::ios::binary) << f.text;
    command += " '" + (dir / f.name).string() + "'";
  }
  command += " > '" + (dir / "log.txt").string() + "' 2>&1";
  // An undeclared entity under an external DTD is only said, not failed on.
  const int status = std::system(command.c_str());
  const std::string log = read_file(dir / "log.txt").substr(0, 4000);
  return status == 0 && log.empty() ? std::string() : "status " + std::to_string(status) + "\n" + log;
}

std::vector<MathMLExportSettings> every_form() {
  std::vector<MathMLExportSettings> forms;
  for (int16_t format : {0, 1, 2}) {
    for (int16_t entity : {0, 1, 2}) {
      MathMLExportSettings s;
      s.MathMLExpFormat = format;
      s.MathMLExpEntity = entity;
      forms.push_back(s);
    }
  }
  MathMLExportSettings page;
  page.MathMLExpHTMLHeader = 1;
  page.MathMLImpIndentOutput = 1;
  forms.push_back(page);
  MathMLExportSettings content;
  content.MathMLExpContentMarkup = 1;
  content.MathExpWarningComment = 1;
  forms.push_back(content);
  return forms;
}

TEST(MathMLOutput, EveryDocumentIsWellFormedOnItsOwn) {
  std::vector<std::string> natives;
  for (const fs::path& file : vq::test::data_files({"render", "native", "native/alias", "export", "scripts"}, ".vqf")) {
    std::string written = editor_written(read_file(file));
    if (!written.empty()) natives.push_back(written);
  }
  ASSERT_GE(natives.size(), 40u);
  for (const char* content : k_awkward) natives.push_back(convert_test::native_of(content));

  std::vector<written_file> files;
  int failed = 0;
  const std::vector<MathMLExportSettings> forms = every_form();
  for (size_t n = 0; n < natives.size(); ++n) {
    for (size_t f = 0; f < forms.size(); ++f) {
      std::string mathml;
      if (!convert_vqf_to_mathml(natives[n], mathml, forms[f], "generator", "", "x^{2} & <y> \xE9")) {
        ++failed;
        ADD_FAILURE() << n << " " << f << " " << CMlError::GetInstance().GetMessageText() << " "
                      << CMlError::GetInstance().GetLocation();
        continue;
      }
      files.push_back({"n" + std::to_string(n) + "_" + std::to_string(f) + ".xml", mathml});
    }
  }
  EXPECT_EQ(failed, 0);
  // The real-world corpus as read from each producer's MathML, written with
  // named entities.
  MathMLExportSettings named;
  named.MathMLExpEntity = 1;
  for (const fs::path& file : vq::test::data_files({"realworld/katex", "realworld/temml", "realworld/mathjax"}, ".mml")) {
    std::string native, mathml;
    if (!convert_mathml_to_vqf(read_file(file), native, ImportSettings{})) continue;
    ASSERT_TRUE(convert_vqf_to_mathml(editor_written(native), mathml, named, "", "", "")) << file;
    files.push_back({file.parent_path().filename().string() + "_" + file.stem().string() + ".xml", mathml});
  }
  ASSERT_GE(files.size(), 1000u);
  EXPECT_EQ(xmllint_complaint(files), "");
}

}  // namespace
