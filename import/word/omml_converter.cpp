/*
 * Takes one equation element through a chain of stages, each fed with the text the one before
 * produced: the limit check, wrapping into a document, the stylesheet, the repairs and last the
 * MathML converter. The first stage that fails ends the chain with false, and the caller's MathML
 * string is assigned only after the repairs have succeeded. The stylesheet text is shared by the
 * whole process.
 */
#include "import/word/omml_converter.h"

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/xslt_processor.h"
#include "import/word/mathml_fixups.h"
#include "import/word/office_math_bounds.h"
#include "import/word/word_import_log.h"
#include "platform/resources/embedded_resources.h"

namespace {

constexpr const char* k_declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
constexpr const char* k_document_start =
    "<w:document xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";

// Looked up at the first call and kept until the process ends. When the resource is not found the
// text is empty and stays empty, since the lookup is not repeated.
const std::string& stylesheet() {
  static const std::string text = [] {
    const auto bytes = vq::platform::find_resource("xslt/omml_to_mathml.xsl");
    return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string();
  }();
  return text;
}

}  // namespace

bool omml_to_repaired_mathml(const std::string& omml, int16_t platform_word, word_import_log& log,
                             std::string& mathml) {
  // The stylesheet recurses once per level: an element past the equation's limits
  // is refused before it.
  switch (office_math_fits(omml)) {
    case office_math_fit::too_deep: return report_refusal(input_refusal::too_deep, "omml_to_repaired_mathml"), false;
    case office_math_fit::too_large: return report_refusal(input_refusal::too_large, "omml_to_repaired_mathml"), false;
    case office_math_fit::fits: break;
  }
  // Each stage's text goes as soon as the next stage holds what it needs, so
  // that the stages after it reuse its memory.
  std::string transformed;
  {
    // The root element declares the m: and w: prefixes, so an element cut out of its document,
    // without declarations of its own, still parses.
    const std::string xml = std::string(k_declaration) + k_document_start + omml + "</w:document>";
    xslt_processor processor;
    if (!processor.xslt_transform(xml, stylesheet(), transformed)) return false;
  }
  mathml_fixups fixups(log, platform_word);
  if (!fixups.parse(transformed)) return false;
  // Swapping with an empty temporary gives the buffer back at once; clear() may keep its capacity.
  std::string().swap(transformed);
  std::string repaired;
  if (!fixups.run(repaired)) return false;
  mathml = std::string(k_declaration) + repaired;
  return true;
}

bool convert_omml_to_vqf(const std::string& omml, const ImportSettings& settings, word_import_log& log,
                         std::string& vqf) {
  clear_conversion_reports();  // a refusal before the converter runs leaves no older reason
  std::string mathml;
  if (!omml_to_repaired_mathml(omml, settings.Platform, log, mathml)) return false;
  return convert_mathml_to_vqf(mathml, vqf, settings);
}

ImportSettings office_math_import_settings(const office_math_offer_settings& offered) {
  ImportSettings settings;
  settings.First = offered.compact_word;
  settings.Platform = offered.platform_word;
  settings.CreatorVersion = 842;
  settings.IgnoreDTDPath = 1;
  settings.DTDPath = offered.mathml_dtd_path;
  settings.MathIndex = 1;
  return settings;
}

// Sends a one-letter equation as far as the repairs and drops the result. The log is a local one
// with recording off, and a failure is not reported to the caller.
void prepare_omml_conversion() {
  word_import_log quiet(false);
  std::string mathml;
  const ImportSettings settings;
  omml_to_repaired_mathml("<m:oMath><m:r><m:t>x</m:t></m:r></m:oMath>", settings.Platform, quiet, mathml);
}
