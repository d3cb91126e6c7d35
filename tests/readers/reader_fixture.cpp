/*
 * Turns one conversion into a single string a test can compare: the input goes through a converter
 * entry point, the editor's reader loads the native text under fake services, and the result is
 * the body of the content block or an error line. The expect_ functions repeat this over rows of
 * input and expected text. Errors and warnings sit in process-wide records, so a test has to start
 * from the clean state SetUp makes.
 */
#include "tests/readers/reader_fixture.h"

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/conversion_state.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/support/fake_services.h"

namespace readers_test {

std::string content_of(const std::string& native) {
  const std::string open = "\\CONTENT\n{\n";
  size_t start = native.find(open);
  // The last closing brace is taken, so a brace at the start of a line inside the content does not
  // cut it short.
  size_t end = native.rfind("\n}");
  // In an empty block, "\CONTENT\n{\n}", the closing match is at 10 while the body would start at
  // 11; without the last test the unsigned length would wrap and the brace itself would be
  // returned.
  if (start == std::string::npos || end == std::string::npos || end < start + open.size()) return {};
  return native.substr(start + open.size(), end - start - open.size());
}

bool editor_reads(const std::string& native) {
  // The entries are read while the fakes are still installed, before the reset below.
  vq::platform::recording_notifier* notes = vq::test::install_fake_services();
  ceqn doc;
  // A message while loading (an unsupported glyph, say) counts as a refusal too.
  bool ok = read_native_document(doc, native) && notes->entries().empty();
  vq::test::reset_fake_services();
  return ok;
}

std::string editor_written(const std::string& native) {
  vq::test::install_fake_services();
  std::string written;
  ceqn doc;
  if (read_native_document(doc, native)) written = write_native_document(doc);
  vq::test::reset_fake_services();
  return written;
}

std::string error_text() {
  const CMlError& error = CMlError::GetInstance();
  return "error " + std::to_string(error.GetCode()) + " at " + error.GetLocation();
}

std::string warnings() { return CMlWarning::GetInstance().GetWarningText(); }

ImportSettings windows(int version) {
  ImportSettings s;
  s.CreatorVersion = static_cast<int16_t>(version);
  return s;
}

ImportSettings mac(int version) {
  ImportSettings s;
  s.Platform = 1;
  s.CreatorVersion = static_cast<int16_t>(version);
  return s;
}

std::string math(const std::string& markup) { return "<math>" + markup + "</math>"; }

std::string mathml_document(const std::string& document, const ImportSettings& settings) {
  std::string native;
  if (!convert_mathml_to_vqf(document, native, settings)) return error_text();
  // Not fatal: a text the editor refuses fails the test, yet its content still goes back for the
  // caller's comparison.
  EXPECT_TRUE(editor_reads(native)) << native;
  return content_of(native);
}

std::string mathml(const std::string& markup, const ImportSettings& settings) {
  return mathml_document(math(markup), settings);
}

void expect_mathml(std::initializer_list<mathml_case> cases, const ImportSettings& settings) {
  for (const mathml_case& c : cases) EXPECT_EQ(mathml(c.markup, settings), c.content) << c.markup;
}

std::string latex(const std::string& tex, const ImportSettings& settings) {
  std::string native, wrapped;
  uint8_t flag = 0;
  if (!convert_latex_to_vqf(tex, native, settings, flag, wrapped)) return error_text();
  EXPECT_TRUE(editor_reads(native)) << native;
  return content_of(native);
}

void expect_latex(std::initializer_list<latex_case> cases, const ImportSettings& settings) {
  for (const latex_case& c : cases) EXPECT_EQ(latex(c.tex, settings), c.content) << c.tex;
}

void ReaderTest::SetUp() {
  clear_conversion_reports();
  reset_conversion_state();
}

}  // namespace readers_test
