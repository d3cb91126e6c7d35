// Entry points of the foreign-format readers (MathML, LaTeX, AsciiMath, speech
// and MTEF into native text).
#include <optional>
#include <string>

#include "convert/readers/asciimath/CMlAsciiMath.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/speech/CMlMathSpeech.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/entry/node_budget_guard.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/xml/xml_encoding.h"

namespace {

// The MathML text the reader sees, in UTF-8: leading blanks, tabs and line
// ends and one UTF-8 byte-order mark skipped, the rest up to the first NUL.
std::string mathml_text_of(const std::string& as_given) {
  // The optional has to live as long as the reference below, which points into it when the text
  // was converted and at the caller's string otherwise.
  const std::optional<std::string> utf8 = wide_xml_as_utf8(as_given);
  const std::string& text = utf8 ? *utf8 : as_given;
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\r' ||
                                 text[start] == '\n')) {
    ++start;
  }
  // For a text of blanks alone start equals the size, which compare still accepts; a larger
  // position would throw. The mark is looked for after the blanks, so blanks behind it stay in the
  // text.
  if (text.compare(start, 3, "\xEF\xBB\xBF") == 0) start += 3;
  size_t end = text.find('\0', start);
  // With two blanks, "<math/>" and a NUL, start is 2 and end is 9, so the 7 characters between
  // them are returned.
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// An AsciiMath text holds printable ASCII (127 included), TAB, LF and CR only.
bool is_acceptable_asciimath(const std::string& text) {
  if (text.empty()) return false;
  // An accented letter in UTF-8 fails at its first byte: 195 is above 127.
  for (unsigned char c : text) {
    if (c >= 32 && c <= 127) continue;
    if (c == 9 || c == 10 || c == 13) continue;
    return false;
  }
  return true;
}

}  // namespace

std::string mathml_text_in_utf8(std::string text) {
  // The move is written out because *utf8 is not a plain local variable and would otherwise be
  // copied.
  if (std::optional<std::string> utf8 = wide_xml_as_utf8(text)) return std::move(*utf8);
  return text;
}

bool convert_mathml_to_vqf(const std::string& mathml, std::string& vqf, const ImportSettings& settings) {
  // The records are cleared before the guard starts, so whatever this run reports, error 19
  // included, is still there for the caller.
  clear_conversion_reports();
  // The reader is built inside the lambda so that its nodes count against the budget and are freed
  // before the guard reports a spent one. OutputVqf runs only after a successful read.
  return within_node_budget("CMlMathML::ReadMathML", [&] {
    CMlMathML reader(settings);
    return reader.ReadMathML(mathml_text_of(mathml)) && reader.OutputVqf(vqf);
  });
}

// ReadLatex receives tex_flag and tex_text by reference, so what it stores there reaches the
// caller even if OutputVqf then fails.
bool convert_latex_to_vqf(const std::string& latex, std::string& vqf, const ImportSettings& settings,
                          uint8_t& tex_flag, std::string& tex_text) {
  clear_conversion_reports();
  return within_node_budget("CMlLatex::ReadLatex", [&] {
    CMlLatex reader(settings);
    return reader.ReadLatex(latex, tex_flag, tex_text) && reader.OutputVqf(vqf);
  });
}

// Fetches the three strings through GetVqfData without calling OutputVqf, and opens no node budget
// of its own.
bool extract_vqf_from_mathml(const std::string& mathml, const ImportSettings& settings, std::string& translator,
                             std::string& native_data, std::string& tex) {
  clear_conversion_reports();
  CMlMathML reader(settings);
  return reader.GetVqfData(mathml_text_of(mathml), translator, native_data, tex);
}

// Unlike the MathML version, the text goes to the reader exactly as given, with no change of
// encoding or skipping of blanks.
bool extract_vqf_from_latex(const std::string& latex, const ImportSettings& settings, std::string& translator,
                            std::string& native_data, std::string& tex, uint8_t& wrapped_flag,
                            std::string& wrapped_text) {
  clear_conversion_reports();
  CMlLatex reader(settings);
  return reader.GetVqfData(latex, translator, native_data, tex, wrapped_flag, wrapped_text);
}

bool convert_mtef_to_vqf(const uint8_t* data, int32_t length, std::string& vqf, const ImportSettings& settings) {
  clear_conversion_reports();
  return within_node_budget("CMlMathType::ReadMathType", [&] {
    CMlMathType reader(settings);
    return reader.ReadMathType(data, length) && reader.OutputVqf(vqf);
  });
}

// The return value says whether counting worked; the number itself comes back in count.
bool count_mathml_equations(const std::string& mathml, const ImportSettings& settings, uint16_t& count) {
  clear_conversion_reports();
  CMlMathML reader(settings);
  return reader.CountMath(mathml_text_of(mathml), count);
}

// is_latex_text takes a false return as a sign of damaged LaTeX and a zero count as no math, so
// the two outcomes must stay distinct.
bool count_tex_math(const std::string& tex, const ImportSettings& settings, uint16_t& count, uint8_t retry) {
  clear_conversion_reports();
  CMlLatex reader(settings);
  return reader.CountMath(tex, count, retry);
}

// A static call without a reader or settings; the report records are not cleared here.
bool tex_math_as_text(const std::string& tex, std::string& formula) { return CMlLatex::TextWithMath(tex, formula); }

bool convert_asciimath_to_vqf(const std::string& asciimath, std::string& vqf, const ImportSettings& settings) {
  clear_conversion_reports();
  // This check follows the clearing, so error 17 survives, and precedes the reader, so vqf is left
  // as it was on refusal.
  if (!is_acceptable_asciimath(asciimath)) {
    // Empty, or a byte outside printable ASCII (an accented letter, an arrow).
    report_error(17, "CMlAsciiMath::ReadAsciiMath");
    return false;
  }
  return within_node_budget("CMlAsciiMath::ReadAsciiMath", [&] {
    CMlAsciiMath reader(settings);
    return reader.ReadAsciiMath(asciimath) && reader.OutputVqf(vqf);
  });
}

bool convert_speech_to_vqf(const std::string& speech, std::string& vqf, const ImportSettings& settings) {
  clear_conversion_reports();
  return within_node_budget("CMlMathSpeech::ReadMathSpeech", [&] {
    CMlMathSpeech reader(settings);
    return reader.ReadMathSpeech(speech) && reader.OutputVqf(vqf);
  });
}
