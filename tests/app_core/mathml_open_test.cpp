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

namespace {

std::string repeat(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// A MathML file is read by the MathML reader alone: a file it refuses gets its
// message, once, and is never read again as LaTeX or as native text (which took a
// minute for the large ones and opened the markup of the small ones as letters).
// The reader's refusal is the verdict: no second message calls the file's format
// unsupported.
TEST_F(AppCoreTest, AMathmlFileTheReaderRefusesGetsItsMessageAndIsReadAsNothingElse) {
  get_user_settings().CheckMissingFont = 0;
  const std::string too_deep = "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.";
  const std::string too_many_attributes =
      "An element of the equation has too many attributes: Velmorant reads at most 256 attributes on one element, "
      "in at most 256 KB.";
  std::string attributes;
  for (int k = 0; k < 257; ++k) attributes += " a" + std::to_string(k) + "=\"1\"";
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> shown;
  } files[] = {
      {"rows.mml", "<math>" + repeat("<mrow>", 100000) + "<mi>x</mi>" + repeat("</mrow>", 100000) + "</math>",
       {too_deep}},
      {"fractions.xml", "<math>" + repeat("<mfrac>", 300) + "<mi>x</mi>" + repeat("<mi>y</mi></mfrac>", 300) + "</math>",
       {too_deep}},
      {"attributes.mml", "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi" + attributes + ">x</mi></math>",
       {too_many_attributes}},
      {"broken.html", "<math><mi>x</mo></math>", {"Error while Importing MathML!!\nParse error."}},
  };
  for (const auto& f : files) {
    spit(file(f.name), f.text);
    notes->clear();
    const std::size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(file(f.name).string(), k_mathml_filter)) << f.name;
    std::vector<std::string> shown;
    for (const auto& entry : notes->entries()) shown.push_back(entry.text);
    EXPECT_EQ(shown, f.shown) << f.name;
    EXPECT_EQ(frame.owned.size(), windows) << f.name;  // no window left behind
  }
  // The document's own open says the same and keeps the document empty.
  CVelmorantDoc& doc = new_document();
  const std::string before = native_of(doc);
  notes->clear();
  EXPECT_TRUE(doc.OnOpenDocument(file("rows.mml").string()));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, too_deep);
  EXPECT_EQ(native_of(doc), before);
}

}  // namespace
