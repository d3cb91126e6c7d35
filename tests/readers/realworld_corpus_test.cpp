// The real-world corpus: every equation imported as LaTeX and as the MathML
// of KaTeX, Temml and MathJax, loaded by the editor, written back as MathML;
// the characters of what we write must be KaTeX's (the variants producers
// differ in folded). The ids still failing are listed per input kind in
// tests/data/realworld/failing.tsv: the list may only shrink, so an id that
// now passes fails the test until it is taken off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/conversion_state.h"
#include "tests/readers/reader_fixture.h"
#include "tests/readers/realworld_corpus.h"
#include "tests/support/mathml_characters.h"

namespace {

using namespace readers_test;

// The native text an input of the kind gives for the equation, or why none.
bool import_equation(const std::string& kind, const realworld::equation& e, std::string& native,
                     std::string& why) {
  bool read = false;
  if (kind == "latex") {
    uint8_t flag = 0;
    std::string tex;
    read = convert_latex_to_vqf(realworld::delimited_latex(e), native, windows(), flag, tex);
  } else {
    read = convert_mathml_to_vqf(realworld::producer_mathml(kind, e.id), native, windows());
  }
  if (!read) why = "not imported: " + error_text();
  return read;
}

// The characters of our MathML for the equation, or why there are none.
std::string our_characters(const std::string& kind, const realworld::equation& e) {
  clear_conversion_reports();
  reset_conversion_state();
  std::string native, why;
  if (!import_equation(kind, e, native, why)) return "<" + why + ">";
  const std::string written = editor_written(native);
  if (written.empty()) return "<refused by the editor>";
  MathMLExportSettings options;
  options.MathMLExpEntity = 0;  // numeric references: no entity names to resolve
  std::string mathml;
  if (!convert_vqf_to_mathml(written, mathml, options, "", "", "")) return "<not written: " + error_text() + ">";
  return vq::test::mathml_characters(mathml);
}

void check_input_kind(const std::string& kind) {
  const std::vector<realworld::equation> equations = realworld::read_equations();
  ASSERT_GE(equations.size(), 150u);
  std::vector<std::string> listed = realworld::expected_failures(kind);
  std::string unexpected;
  for (const realworld::equation& e : equations) {
    const std::string expected = vq::test::mathml_characters(realworld::producer_mathml("katex", e.id));
    ASSERT_FALSE(expected.empty()) << e.id;
    const std::string ours = our_characters(kind, e);
    auto on_list = std::find(listed.begin(), listed.end(), e.id);
    const bool passes = ours == expected;
    if (on_list != listed.end()) {
      if (passes) unexpected += e.id + ": passes now; take it off failing.tsv\n";
      listed.erase(on_list);
    } else if (!passes) {
      unexpected += e.id + ": " + ours + " instead of " + expected + "\n";
    }
  }
  for (const std::string& id : listed) unexpected += id + ": listed in failing.tsv but not in the corpus\n";
  if (!unexpected.empty()) ADD_FAILURE() << "input " << kind << ":\n" << unexpected;
}

TEST_F(ReaderTest, RealWorldLatexKeepsItsCharacters) { check_input_kind("latex"); }

// Whatever the reader does not know, it never draws as its name: the native
// text of no equation holds a backslash character followed by a letter.
TEST_F(ReaderTest, RealWorldLatexDrawsNoCommandName) {
  std::string drawn;
  for (const realworld::equation& e : realworld::read_equations()) {
    clear_conversion_reports();
    reset_conversion_state();
    std::string native, why;
    if (!import_equation("latex", e, native, why)) continue;  // the characters check says why
    const std::string content = content_of(native);
    for (size_t at = content.find("\\\\"); at != std::string::npos; at = content.find("\\\\", at + 2)) {
      if (at + 2 < content.size() && std::isalpha(static_cast<unsigned char>(content[at + 2]))) {
        drawn += e.id + ": " + content + "\n";
        break;
      }
    }
  }
  EXPECT_EQ(drawn, "");
}
TEST_F(ReaderTest, RealWorldKatexMathMLKeepsItsCharacters) { check_input_kind("katex"); }
TEST_F(ReaderTest, RealWorldTemmlMathMLKeepsItsCharacters) { check_input_kind("temml"); }
TEST_F(ReaderTest, RealWorldMathJaxMathMLKeepsItsCharacters) { check_input_kind("mathjax"); }

// The folding makes the three producers agree on nearly every equation: what
// is left are the few they really write apart.
TEST_F(ReaderTest, RealWorldProducersAgreeAfterFolding) {
  int differ = 0;
  std::string report;
  for (const realworld::equation& e : realworld::read_equations()) {
    const std::string katex = vq::test::mathml_characters(realworld::producer_mathml("katex", e.id));
    for (const char* producer : {"temml", "mathjax"}) {
      const std::string other = vq::test::mathml_characters(realworld::producer_mathml(producer, e.id));
      if (other == katex) continue;
      ++differ;
      report += e.id + " " + producer + ": " + other + " / " + katex + "\n";
    }
  }
  EXPECT_LE(differ, 5) << report;
}

}  // namespace
