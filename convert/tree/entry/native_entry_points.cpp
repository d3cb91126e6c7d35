// Entry points of the native-text readers (native text out to MathML, LaTeX,
// AsciiMath, query and speech text).
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/entry/reader_unavailable.h"

// The answer does not depend on the direction; the cast only keeps the unused parameter from
// raising a warning.
bool conversion_available(conversion_direction direction) {
  (void)direction;
  return false;
}

// The parameters are unnamed because none is read: the output string keeps its old content, and
// the caller learns of the failure from the result and the error record.
bool convert_vqf_to_mathml(const std::string&, std::string&, const MathMLExportSettings&, const std::string&,
                           const std::string&, const std::string&) {
  return report_reader_unavailable("CMlVqf");
}

bool convert_vqf_to_latex(const std::string&, std::string&, const LatexExportSettings&, const std::string&,
                          const std::string&, const std::string&) {
  return report_reader_unavailable("CMlVqfLtx");
}

bool convert_vqf_to_asciimath(const std::string&, std::string&, const AsciiMathExportSettings&) {
  return report_reader_unavailable("CMlVqfAsciiMath");
}

// Names the same reader as the AsciiMath direction, so the error location does not tell the two
// apart. build_query_url stops on this false and leaves its URL untouched.
bool convert_vqf_to_query_text(const std::string&, std::string&, const AsciiMathExportSettings&) {
  return report_reader_unavailable("CMlVqfAsciiMath");
}

bool convert_vqf_to_speech(const std::string&, std::string&, const SpeechExportSettings&) {
  return report_reader_unavailable("CMlVqfMathSpeech");
}
