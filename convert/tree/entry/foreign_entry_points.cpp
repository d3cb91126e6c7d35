// Entry points of the foreign-format readers (MathML, LaTeX, AsciiMath, speech
// and MTEF into native text). Those readers are not built yet: each direction
// answers "not available" (the AsciiMath input check still runs first).
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/entry/reader_unavailable.h"

namespace {

// An AsciiMath text holds printable ASCII (127 included), TAB, LF and CR only.
bool is_acceptable_asciimath(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (c >= 32 && c <= 127) continue;
    if (c == 9 || c == 10 || c == 13) continue;
    return false;
  }
  return true;
}

}  // namespace

bool convert_mathml_to_vqf(const std::string&, std::string&, const ImportSettings&) {
  return report_reader_unavailable("CMlMathML");
}

bool convert_latex_to_vqf(const std::string&, std::string&, const ImportSettings&, uint8_t&, std::string&) {
  return report_reader_unavailable("CMlLatex");
}

bool extract_vqf_from_mathml(const std::string&, const ImportSettings&, std::string&, std::string&,
                             std::string&) {
  return report_reader_unavailable("CMlMathML");
}

bool extract_vqf_from_latex(const std::string&, const ImportSettings&, std::string&, std::string&,
                            std::string&, uint8_t&, std::string&) {
  return report_reader_unavailable("CMlLatex");
}

bool convert_mtef_to_vqf(const uint8_t*, int32_t, std::string&, const ImportSettings&) {
  return report_reader_unavailable("CMlMathType");
}

bool count_mathml_equations(const std::string&, const ImportSettings&, uint16_t&) {
  return report_reader_unavailable("CMlMathML");
}

bool count_tex_math(const std::string&, const ImportSettings&, uint16_t&, uint8_t) {
  return report_reader_unavailable("CMlLatex");
}

bool convert_asciimath_to_vqf(const std::string& asciimath, std::string&, const ImportSettings&) {
  if (!is_acceptable_asciimath(asciimath)) return false;
  return report_reader_unavailable("CMlAsciiMath");
}

bool convert_speech_to_vqf(const std::string&, std::string&, const ImportSettings&) {
  return report_reader_unavailable("CMlMathSpeech");
}
