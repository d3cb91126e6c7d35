/*
 * Builds small conversion trees and passes them to the writers, giving back text that a test can
 * compare. MathML and LaTeX come straight from the root and are also added to two process-wide
 * lists, which the reset between tests leaves as they are. The native form takes a longer way: it
 * is generated, read into an equation by the editor's code and written out again, so the result is
 * what the editor made of it. Failures come back as marker strings in angle brackets.
 */
#include "tests/convert/tree_fixture.h"

#include "convert/native/mathml_text_passes.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/conversion_state.h"
#include "convert/tree/settings/CMlInformation.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/xml/markup_document.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/support/fake_services.h"

namespace convert_test {

tree::tree() {
  root.Attribute().mode = 1;
  root.Attribute().size = 12;
  root.Attribute().style = 0;
  box = root.AddChild(new CMlBox());
}

CMlBox* chars(CMlBox* box, const std::string& text) {
  // As a reader makes it: the character style's attribute (letters italic).
  CMlCharacter* run = box->AddChild(new CMlCharacter(text, 0, 0));
  // Only the first byte decides the style of the whole run: "x1" gets 4, "1x" gets 0. Empty text
  // gives 0 here, which is no letter, and so does a run that starts with a non-ASCII character in
  // UTF-8.
  char first = text.empty() ? 0 : text[0];
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  run->Attribute().style = letter ? 4 : 0;
  return box;
}

CMlBox* symbol(CMlBox* box, int32_t number) {
  box->AddChild(new CMlSymbol(number, 0));
  return box;
}

MathMLExportSettings mathml_settings(int entity_mode) {
  MathMLExportSettings s;
  s.MathMLExpEntity = static_cast<int16_t>(entity_mode);
  return s;
}

LatexExportSettings latex_settings(int mode, uint32_t packages) {
  LatexExportSettings s;
  s.LatexKind = static_cast<int16_t>(mode);
  s.LaTeXExpPackages = packages;
  s.LineEnd = "\n";
  return s;
}

AsciiMathExportSettings ascii_settings() { return {}; }

SpeechExportSettings speech_settings(bool all_end_clause) {
  SpeechExportSettings s;
  s.MathSpeechAllEndClause = all_end_clause ? 1 : 0;
  s.MathSpeechEndClause = 1;
  return s;
}

ImportSettings windows_842() { return {}; }

ImportSettings mac(int version) {
  ImportSettings s;
  s.Platform = 1;
  s.CreatorVersion = static_cast<int16_t>(version);
  return s;
}

std::string mathml_document(CMlTopEquation& root, const MathMLExportSettings& options) {
  markup_document doc;
  if (!doc.CreateByRoot("math", "")) return "<no document>";
  markup_element math = doc.GetRootElement();
  if (!root.GenerateMathML(doc, math, 0, 0, options)) return "<failed>";
  // References are restored before the text is recorded, so the list and the caller get the same
  // string. The two failure returns above record nothing.
  std::string xml = restore_entity_references(doc.GetXML(0));
  recorded_mathml().push_back(xml);
  return xml;
}

std::string mathml_body(CMlTopEquation& root, const MathMLExportSettings& options) {
  std::string xml = mathml_document(root, options);
  size_t open = xml.find("<mstyle");
  // Without an mstyle, open is npos, this search then fails too, and the last check returns the
  // whole document, which shows up in the failed comparison.
  size_t start = xml.find('>', open);
  if (start != std::string::npos && xml[start - 1] == '/') return "";  // an empty mstyle
  // The last closing tag is paired with the first opening one, so nested mstyle elements stay in
  // the body. In "<math><mstyle><mi>x</mi></mstyle></math>" start is 13 and end is 24, which
  // leaves the 10 characters of "<mi>x</mi>".
  size_t end = xml.rfind("</mstyle>");
  if (open == std::string::npos || start == std::string::npos || end == std::string::npos || end < start) return xml;
  return xml.substr(start + 1, end - start - 1);
}

std::string latex_of(CMlTopEquation& root, const LatexExportSettings& settings) {
  std::string text = root.GenerateLatex(settings);
  if (settings.LatexKind == 0 || settings.LatexKind == 1) {
    // For kind 1, bit 0x1 is set in the recorded packages only, not in the settings: packages 0x4
    // are recorded as 0x5, and as 0x4 for kind 0.
    recorded_latex_outputs().push_back({text, settings.LaTeXExpPackages | (settings.LatexKind == 1 ? 0x1u : 0u)});
  }
  return text;
}

std::string editor_content(CMlTopEquation& root, const ImportSettings& settings) {
  CMlInformation information;
  information.SetVersion(settings.Platform, settings.CreatorVersion);
  CMlPreference preference;
  preference.LoadDefaults(settings.Platform, settings.CreatorVersion);
  // The three sections form one text in this order, with the same platform and version behind the
  // first two as in the settings given to the third.
  std::string text = information.GenerateVqf(settings) + preference.GenerateVqf(settings) + root.GenerateVqf(settings);
  // The fake services must be in place before the editor's reader runs; the function has no early
  // return after this, so the reset below is reached on a refusal too.
  vq::test::install_fake_services();
  // This value also remains when the text was read but the content markers are not found in what
  // was written.
  std::string content = "<refused>";
  ceqn doc;
  if (read_native_document(doc, text)) {
    std::string written = write_native_document(doc);
    const std::string open = "\\CONTENT\r{\r";
    size_t start = written.find(open);
    // The search runs from the end, so closing braces on lines inside the content do not cut it
    // short.
    size_t end = written.rfind("\r}");
    if (start != std::string::npos && end != std::string::npos && end > start) {
      content = written.substr(start + open.size(), end - start - open.size());
    }
  }
  vq::test::reset_fake_services();
  return content;
}

std::string warnings() { return CMlWarning::GetInstance().GetWarningText(); }

void reset_conversion() {
  clear_conversion_reports();
  reset_conversion_state();
}

std::vector<std::string>& recorded_mathml() {
  // A function-local static is made on first use, so the list is ready for whichever test records
  // first, and the reference stays valid as it grows.
  static std::vector<std::string> outputs;
  return outputs;
}

std::vector<recorded_latex>& recorded_latex_outputs() {
  static std::vector<recorded_latex> outputs;
  return outputs;
}

}  // namespace convert_test
