// The real-world corpus: every equation imported as LaTeX and as the MathML
// of KaTeX, Temml and MathJax, loaded by the editor, written back as MathML;
// the characters of what we write must be KaTeX's (the variants producers
// differ in folded). The ids still failing are listed per input kind in
// tests/data/realworld/failing.tsv: the list may only shrink, so an id that
// now passes fails the test until it is taken off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/conversion_losses.h"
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
TEST_F(ReaderTest, RealWorldKatexMathMLKeepsItsCharacters) { check_input_kind("katex"); }
TEST_F(ReaderTest, RealWorldTemmlMathMLKeepsItsCharacters) { check_input_kind("temml"); }
TEST_F(ReaderTest, RealWorldMathJaxMathMLKeepsItsCharacters) { check_input_kind("mathjax"); }

// The MathML of a file as the editor keeps it: imported, loaded, written back;
// or why there is none. A refusal says why in words, never where in the
// converter, and every "?" that was not in the file is named as a loss.
std::string kept_characters(const std::string& mathml) {
  clear_conversion_reports();
  reset_conversion_state();
  std::string native;
  if (!convert_mathml_to_vqf(mathml, native, windows())) {
    const std::string message = CMlError::GetInstance().GetMessageText();
    EXPECT_EQ(message.find("CMl"), std::string::npos) << message;
    return "<not imported: " + message + ">";
  }
  const std::string lost = describe_conversion_losses(conversion_losses(), "MathML");
  const std::string written = editor_written(native);
  if (written.empty()) return "<refused by the editor>";
  MathMLExportSettings options;
  options.MathMLExpEntity = 0;
  std::string out;
  if (!convert_vqf_to_mathml(written, out, options, "", "", "")) return "<not written: " + error_text() + ">";
  const std::string ours = vq::test::mathml_characters(out);
  const std::string own = vq::test::mathml_characters(realworld::with_numeric_references(mathml));
  const auto count = [](const std::string& t) { return std::count(t.begin(), t.end(), '?'); };
  if (count(ours) > count(own)) {
    EXPECT_NE(lost.find("Shown as \"?\""), std::string::npos) << "a silent \"?\": " << ours << " of " << mathml;
  }
  return ours;
}

// MathML that other tools wrote of the corpus (pandoc's, and LibreOffice's
// export of it): what the editor keeps must show the file's own characters.
// The ids that differ today are listed in failing.tsv under the kind; they
// stay at 5 % of the files at most.
void check_own_characters(const std::string& kind) {
  std::vector<std::string> listed = realworld::expected_failures(kind);
  const size_t allowed = listed.size();
  std::string unexpected;
  size_t files = 0;
  for (const realworld::equation& e : realworld::read_equations()) {
    if (!realworld::has_producer_mathml(kind, e.id)) continue;
    ++files;
    const std::string mathml = realworld::producer_mathml(kind, e.id);
    const std::string expected = vq::test::mathml_characters(realworld::with_numeric_references(mathml));
    const std::string ours = kept_characters(mathml);
    auto on_list = std::find(listed.begin(), listed.end(), e.id);
    const bool passes = ours == expected;
    if (on_list != listed.end()) {
      if (passes) unexpected += e.id + ": passes now; take it off failing.tsv\n";
      listed.erase(on_list);
    } else if (!passes) {
      unexpected += e.id + ": " + ours + " instead of " + expected + "\n";
    }
  }
  EXPECT_GE(files, 200u);
  EXPECT_LE(allowed * 20, files) << kind << ": " << allowed << " of " << files << " listed as failing";
  for (const std::string& id : listed) unexpected += id + ": listed in failing.tsv but has no file\n";
  if (!unexpected.empty()) ADD_FAILURE() << "input " << kind << ":\n" << unexpected;
}

TEST_F(ReaderTest, RealWorldPandocMathMLKeepsItsCharacters) { check_own_characters("pandoc"); }
TEST_F(ReaderTest, RealWorldLibreOfficeMathMLKeepsItsCharacters) { check_own_characters("lo-mathml"); }

// MathML written by hand, with the elements producers seldom write (mstyle,
// mpadded, maction, mfenced, menclose, ms, colours, tables): every file keeps
// the characters a renderer shows for it.
TEST_F(ReaderTest, RealWorldHandWrittenMathMLKeepsItsCharacters) {
  const std::vector<realworld::handwritten> files = realworld::read_handwritten();
  ASSERT_GE(files.size(), 40u);
  for (const realworld::handwritten& f : files) {
    EXPECT_EQ(kept_characters(realworld::producer_mathml("handwritten", f.id)), f.characters) << f.id << ": " << f.what;
  }
}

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
