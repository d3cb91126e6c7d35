// MathML files as KaTeX, Temml, MathJax, pandoc and LibreOffice write them open
// through File > Open as the equations they hold (tests/data/open/mathml, made
// from equations.tex by make_corpus.sh there).
#include <filesystem>
#include <string>

#include "app/core/io/open_dispatch.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::test::AppCoreTest;

constexpr std::int32_t k_mathml_filter = 10;

// What each equation of equations.tex must show in its native text: letters of
// it, and a template (the fraction, the integral sign, the matrix's parentheses).
struct expected {
  const char* file;
  const char* letters;
};
const expected k_equations[] = {{"eq1", "xb"}, {"eq2", "kn"}, {"eq3", "ex"}, {"eq4", "Abd"}};

std::string content_of(const std::string& native) {
  const std::size_t at = native.find("\\CONTENT");
  return at == std::string::npos ? std::string() : native.substr(at);
}

TEST_F(AppCoreTest, MathmlFilesOfEveryProducerOpenAsTheirEquations) {
  get_user_settings().CheckMissingFont = 0;
  int opened = 0;
  for (const auto& producer : fs::directory_iterator(vq::test::data_dir() / "open" / "mathml")) {
    if (!producer.is_directory()) continue;
    for (const expected& e : k_equations) {
      fs::path path;
      for (const char* ext : {".mml", ".html"}) {
        if (fs::exists(producer.path() / (std::string(e.file) + ext))) path = producer.path() / (std::string(e.file) + ext);
      }
      ASSERT_FALSE(path.empty()) << producer.path() << " " << e.file;
      SCOPED_TRACE(path.string());
      notes->clear();
      ASSERT_TRUE(open_file_from_dialog(path.string(), k_mathml_filter));
      ASSERT_FALSE(frame.owned.empty());
      const std::string content = content_of(native_of(*frame.owned.back()));
      for (const char* c = e.letters; *c != '\0'; ++c) {
        EXPECT_NE(content.find(*c), std::string::npos) << *c << " in " << content;
      }
      EXPECT_NE(content.find("\\T("), std::string::npos) << content;
      // Not the markup read as the letters of a TeX text.
      EXPECT_EQ(content.find("\\C(<)"), std::string::npos) << content;
      for (const auto& shown : notes->entries()) ADD_FAILURE() << shown.text;
      ++opened;
    }
  }
  EXPECT_EQ(opened, 5 * 4);
}

}  // namespace
