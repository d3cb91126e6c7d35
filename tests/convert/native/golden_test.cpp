// Golden outputs of every corpus equation in every export form.
//
// The native corpus is converted as written; the render corpus (whose files
// carry no settings) goes through the editor's reader and writer first, as
// the editor's own exports do. Each source has one golden file under
// tests/convert/golden/ holding every form. Set VQ_UPDATE_GOLDEN=1 to rewrite
// them, then review the difference before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/convert/tree_fixture.h"
#include "tests/support/test_env.h"

namespace {

using namespace convert_test;
namespace fs = std::filesystem;

using vq::test::read_file;

// One corpus file on its way to its golden file. An empty vqf marks a file that the editor could
// not read.
struct golden_source {
  std::string name;  // golden file name
  std::string vqf;   // the text given to the converter
  // Written into the first line of the golden text, so a new wording changes every golden file of
  // that corpus.
  std::string origin;
  int16_t compact = 0;  // the settings use the short keywords
};

std::vector<fs::path> vqf_files(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() == ".vqf") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes runs and their failure lists repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<golden_source> golden_sources() {
  std::vector<golden_source> sources;
  const fs::path native_dir = vq::test::data_dir() / "native";
  for (const fs::path& file : vqf_files(native_dir)) {
    std::string relative = fs::relative(file, native_dir).replace_extension().generic_string();
    // All golden files lie in one folder, so the subfolder becomes part of the name: a/b.vqf turns
    // into native_a_b. Names must stay distinct after this step.
    std::replace(relative.begin(), relative.end(), '/', '_');
    golden_source source{"native_" + relative, read_file(file), "as written"};
    // The short style keyword gives the compact form away. The search minds case, so the long
    // \STYLE( does not match.
    source.compact = source.vqf.find("\\st(") != std::string::npos ? 1 : 0;
    sources.push_back(source);
  }
  for (const fs::path& file : vqf_files(vq::test::data_dir() / "render")) {
    ceqn doc;
    std::string text = read_file(file);
    golden_source source{"render_" + file.stem().string(), "", "through the editor"};
    // A refused file is still added, with empty text, so that the test fails and names it instead
    // of passing over it.
    if (read_native_document(doc, text)) source.vqf = write_native_document(doc);
    sources.push_back(source);
  }
  return sources;
}

// Reads the shared error and warning reports, so it must be called right after its conversion and
// before the next one. On a refusal the output text is ignored, but warnings are listed either
// way, each line led by "! ".
std::string outcome(bool ok, const std::string& text) {
  std::string result = ok ? text : "refused " + std::to_string(CMlError::GetInstance().GetCode()) + " " +
                                       CMlError::GetInstance().GetLocation();
  if (!result.empty() && result.back() != '\n') result += "\n";
  std::string warnings = CMlWarning::GetInstance().GetWarningText();
  std::istringstream lines(warnings);
  for (std::string line; std::getline(lines, line);) result += "! " + line + "\n";
  return result;
}

// The bare LaTeX inside a "$" ... "$" text.
std::string inside_dollars(const std::string& text) {
  // Two characters are cut in front and three at the end: "$\nx\n$\n" has 6, so substr(2, 1)
  // leaves x. The size test keeps the unsigned subtraction from wrapping, and text that does not
  // open with "$\n" comes back whole.
  if (text.size() < 5 || text.compare(0, 2, "$\n") != 0) return text;
  return text.substr(2, text.size() - 5);
}

// The order of the sections is the layout of the golden files, so adding or moving a form changes
// them all. Besides building the text, this records accepted output for the xmllint and pdflatex
// checks at the end of the program.
std::string golden_text(const golden_source& source) {
  std::string text = "# " + source.origin + (source.compact ? ", compact keywords" : "") + "\n";
  const std::string& vqf = source.vqf;
  for (int16_t format : {0, 1, 2}) {
    for (bool annotated : {false, true}) {
      MathMLExportSettings options;
      options.MathMLExpFormat = format;
      options.CompactFormat = source.compact;
      std::string out;
      // The annotation text holds a bare "&", which XML does not allow unescaped, so the annotated
      // form also exercises escaping.
      bool ok = annotated ? convert_vqf_to_mathml(vqf, out, options, "MathML2", "NATIVE&DATA", "x^{2}")
                          : convert_vqf_to_mathml(vqf, out, options, "", "", "");
      if (ok) recorded_mathml().push_back(out);
      text += "== mathml " + std::to_string(format) + (annotated ? " annotated" : "") + " ==\n" + outcome(ok, out);
    }
  }
  for (int16_t kind : {0, 1, 2, 4}) {
    LatexExportSettings options;
    options.LatexKind = kind;
    options.CompactFormat = source.compact;
    std::string out;
    bool ok = convert_vqf_to_latex(vqf, out, options, "", "", "");
    // pdflatex reads UTF-8; the double-byte characters of the system code
    // page (the "\W" runs) are for a LaTeX of that code page and are left out.
    if (ok && (kind == 0 || kind == 1) && source.vqf.find("\\W(") == std::string::npos) {
      // The dollars are removed because the pdflatex check sets each text in math mode itself. The
      // package word travels along, since cases are grouped into documents by it.
      recorded_latex_outputs().push_back({inside_dollars(out), kind == 1 ? 0x1u : 0u});
    }
    text += "== latex " + std::to_string(kind) + " ==\n" + outcome(ok, out);
  }
  for (int16_t delimiter : {0, 1, 2, 3}) {
    AsciiMathExportSettings options;
    options.AsciiMathDelimiter = delimiter;
    options.CompactFormat = source.compact;
    std::string out;
    bool ok = convert_vqf_to_asciimath(vqf, out, options);
    text += "== asciimath " + std::to_string(delimiter) + " ==\n" + outcome(ok, out);
  }
  std::string query;
  AsciiMathExportSettings query_options;
  query_options.CompactFormat = source.compact;
  bool ok = convert_vqf_to_query_text(vqf, query, query_options);
  text += "== query ==\n" + outcome(ok, query);
  for (int16_t all_end : {0, 1}) {
    SpeechExportSettings options;
    options.MathSpeechAllEndClause = all_end;
    options.CompactFormat = source.compact;
    std::string speech;
    ok = convert_vqf_to_speech(vqf, speech, options);
    text += "== speech " + std::string(all_end ? "all end clauses" : "default") + " ==\n" + outcome(ok, speech);
  }
  return text;
}

TEST(ConvertGolden, EveryCorpusTextInEveryForm) {
  const fs::path golden_dir = vq::test::data_dir().parent_path() / "convert" / "golden";
  // Any value turns updating on, even "0" or an empty one, because only the variable's presence is
  // tested.
  const bool update = std::getenv("VQ_UPDATE_GOLDEN") != nullptr;
  if (update) fs::create_directories(golden_dir);
  std::vector<golden_source> sources = golden_sources();
  // Guards against a missing or misplaced corpus, with which the loop would have little or nothing
  // to compare and still pass.
  ASSERT_GE(sources.size(), 40u);
  for (const golden_source& source : sources) {
    ASSERT_FALSE(source.vqf.empty()) << source.name << ": the editor refused the file";
    std::string text = golden_text(source);
    fs::path path = golden_dir / (source.name + ".txt");
    if (update) {
      // Binary mode keeps line ends as they are, which the exact comparison in a later run relies
      // on. Nothing is compared while updating.
      std::ofstream(path, std::ios::binary) << text;
      continue;
    }
    // A missing golden file ends the test at once, whereas a difference is only noted, so one run
    // can report every source that changed.
    ASSERT_TRUE(fs::exists(path)) << path << " is missing; run with VQ_UPDATE_GOLDEN=1";
    EXPECT_EQ(text, read_file(path)) << source.name;
  }
}

}  // namespace
