// Entry points of the native-text readers: native text out to MathML, LaTeX,
// AsciiMath, query and speech text.
#include "convert/native/CMlVqf.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/entry/node_budget_guard.h"
#include "convert/tree/report/conversion_report.h"

namespace {

// Every run of two or more blanks becomes one blank.
std::string collapse_blanks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // Compares with the last character written, not the last one read, so "a   b" becomes "a b"
    // and leading blanks shrink to one rather than vanish. Tabs and line breaks pass unchanged.
    if (c == ' ' && !result.empty() && result.back() == ' ') continue;
    result += c;
  }
  return result;
}

}  // namespace

// A direction missing from this list is reported as unavailable, so a newly supported one has to
// be added here.
bool conversion_available(conversion_direction direction) {
  switch (direction) {
    case conversion_direction::vqf_to_mathml:
    case conversion_direction::vqf_to_latex:
    case conversion_direction::vqf_to_asciimath:
    case conversion_direction::vqf_to_query:
    case conversion_direction::vqf_to_speech:
    case conversion_direction::mathml_to_vqf:
    case conversion_direction::latex_to_vqf:
    case conversion_direction::asciimath_to_vqf:
    case conversion_direction::speech_to_vqf:
    case conversion_direction::mtef_to_vqf:
      return true;
    default:
      return false;
  }
}

bool convert_vqf_to_mathml(const std::string& vqf, std::string& mathml, const MathMLExportSettings& options,
                           const std::string& translator, const std::string& native_data, const std::string& tex) {
  clear_conversion_reports();
  // The reader is a local of the callback, so its whole life, from construction to output, falls
  // inside the budgeted call. The && keeps OutputMathML from running on a failed read.
  return within_node_budget("CMlVqf::ReadVqf", [&] {
    CMlVqf reader(options, translator, native_data, tex);
    return reader.ReadVqf(vqf) && reader.OutputMathML(mathml);
  });
}

bool convert_vqf_to_latex(const std::string& vqf, std::string& latex, const LatexExportSettings& options,
                          const std::string& translator, const std::string& native_data, const std::string& tex) {
  // Must come before the reader is built: the CMlVqfLtx constructor can itself report a warning,
  // which a later clear would wipe out.
  clear_conversion_reports();
  LatexExportSettings copy = options;
  // Kind 4 is split in two: the reader's settings see 0, so constructor and generator treat it as
  // plain LaTeX, while OutputLatex gets the original 4 and returns the bare expression.
  if (copy.LatexKind == 4) copy.LatexKind = 0;
  return within_node_budget("CMlVqfLtx::ReadVqf", [&] {
    CMlVqfLtx reader(copy, translator, native_data, tex);
    return reader.ReadVqf(vqf) && reader.OutputLatex(latex, options.LatexKind);
  });
}

bool convert_vqf_to_asciimath(const std::string& vqf, std::string& asciimath, const AsciiMathExportSettings& options) {
  clear_conversion_reports();
  // Output goes to a local first, so the caller's string changes only on success.
  std::string text;
  if (!within_node_budget("CMlVqfAsciiMath::ReadVqf", [&] {
        CMlVqfAsciiMath reader(options);
        return reader.ReadVqf(vqf) && reader.OutputAsciiMath(text);
      })) {
    return false;
  }
  // Runs over the finished text, so blanks next to the amath delimiters are collapsed too.
  asciimath = collapse_blanks(text);
  return true;
}

bool convert_vqf_to_query_text(const std::string& vqf, std::string& query, const AsciiMathExportSettings& options) {
  clear_conversion_reports();
  std::string text;
  // Query text comes from the AsciiMath reader; the last step, OutputQuery, is what differs.
  if (!within_node_budget("CMlVqfAsciiMath::ReadVqf", [&] {
        CMlVqfAsciiMath reader(options);
        return reader.ReadVqf(vqf) && reader.OutputQuery(text);
      })) {
    return false;
  }
  query = collapse_blanks(text);
  return true;
}

bool convert_vqf_to_speech(const std::string& vqf, std::string& speech, const SpeechExportSettings& options) {
  clear_conversion_reports();
  // Speech text goes straight into the caller's string, with no blank collapsing afterwards.
  return within_node_budget("CMlVqfMathSpeech::ReadVqf", [&] {
    CMlVqfMathSpeech reader(options);
    return reader.ReadVqf(vqf) && reader.OutputMathSpeech(speech);
  });
}
