// Every source extension the batch converter reads, each with a file of its
// kind: the file converts to a native equation.
#include <gtest/gtest.h>

#include "batch/convert/CBatchConverter.h"
#include "core/native/native_document_io.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "platform/clock_source.h"
#include "tests/batch_convert/batch_test_support.h"
#include "tests/support/test_env.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

class batch_sources : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fixed_clock();
    dir_ = fresh_folder("sources");
  }
  void TearDown() override {
    vq::platform::reset_clock();
    reset_import_export_options();
  }
  // The native equation written as `target` into a folder of its own; the file
  // made, or an empty path (the failure reported) when none was.
  fs::path picture(int32_t target) {
    const fs::path stage = dir_ / ("stage" + std::to_string(target));
    fs::create_directories(stage);
    CBatchConverter converter(settings_for(stage, target));
    EXPECT_TRUE(converter.ConvertFile((dir_ / "eq.vqf").string())) << target << " " << converter.ErrorText();
    const fs::directory_iterator made(stage);
    if (made == fs::directory_iterator()) {
      ADD_FAILURE() << "no file written for target " << target;
      return {};
    }
    return made->path();
  }
  fs::path dir_;
};

TEST_F(batch_sources, EveryReadableExtensionConverts) {
  const std::string native = corpus_text("quadratic_formula.vqf");
  write_text(dir_ / "eq.vqf", native);
  const std::string mathml =
      "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>x</mi><mo>+</mo><mn>1</mn></math>";
  const std::string latex = "$x+\\frac{a}{b}$";
  const std::string jpeg = read_text(picture(target_jpeg));
  const struct {
    const char* name;
    std::string bytes;
    const char* output;  // the native file written
  } rows[] = {
      {"a.vqf", native, "a.vqf"},
      {"a.vqc", "HEAD" + native, "a.vqf"},
      {"a.eps", read_text(picture(target_eps)), "a.vqf"},
      {"a.pdf", read_text(picture(target_pdf)), "a.vqf"},
      {"a.wmf", read_text(picture(target_wmf)), "a.vqf"},
      {"a.bmp", read_text(picture(target_bmp)), "a.vqf"},
      {"a.jpg", jpeg, "a.vqf"},
      {"b.jpeg", jpeg, "b.vqf"},
      {"a.gif", read_text(picture(target_gif)), "a.vqf"},
      {"a.png", read_text(picture(target_png)), "a.vqf"},
      {"a.svg", read_text(picture(target_svg)), "a.vqf"},
      {"a.mml", mathml, "a.vqf"},
      {"a.xml", mathml, "a.vqf"},
      {"a.html", mathml, "a.vqf"},
      {"a.htm", mathml, "a.vqf"},
      {"a.mathml", mathml, "a.vqf"},
      {"a.tex", latex, "a.vqf"},
      {"a.txt", latex, "a.vqf"},
      {"a.lat", latex, "a.vqf"},
      {"a.latex", latex, "a.vqf"},
      {"c.LATEX", latex, "c.vqf"},  // extensions are compared in lower case
      {"a.amath", "x+a/b", "a.vqf"},
      {"a.mathtxt", "x + fraction a over b end fraction", "a.vqf"},
      {"a.docx", read_text(vq::test::data_dir() / "word" / "one_package.docx"), "a_1.vqf"},
      // Its second equation is damaged: the document fails after its first is written.
      {"a.doc", read_text(vq::test::data_dir() / "word" / "two_equations.doc"), "a_1.vqf"},
  };
  fs::create_directories(dir_ / "in");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    write_text(dir_ / "in" / r.name, r.bytes);
    const fs::path out = dir_ / "out" / r.name;
    fs::create_directories(out);
    CBatchConverter converter(settings_for(out, target_native));
    converter.ConvertFile((dir_ / "in" / r.name).string());
    EXPECT_NE(converter.error_code(), 6) << converter.ErrorText();  // "Illegal file name"
    EXPECT_NE(converter.error_code(), 8) << converter.ErrorText();  // no reader
    ceqn_editor reopened;
    EXPECT_TRUE(read_native_document(reopened, read_text(out / r.output), 0)) << converter.ErrorText();
  }
}

}  // namespace
