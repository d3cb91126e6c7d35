#pragma once
// The only way into the converter: one function per direction. Each clears the
// error and warning records, runs the reader of its source format, writes the
// target and returns true, or false with the reason in CMlError (show
// GetMessageText and GetLocation) and any warnings in CMlWarning.
//
// conversion_available tells callers beforehand whether a direction is built.
#include <cstdint>
#include <string>

#include "convert/tree/settings/conversion_settings.h"

enum class conversion_direction {
  vqf_to_mathml,
  mathml_to_vqf,
  vqf_to_latex,
  latex_to_vqf,
  vqf_to_asciimath,
  asciimath_to_vqf,
  vqf_to_query,
  vqf_to_speech,
  speech_to_vqf,
  mtef_to_vqf,
};

bool conversion_available(conversion_direction direction);

bool convert_vqf_to_mathml(const std::string& vqf, std::string& mathml, const MathMLExportSettings& options,
                           const std::string& translator, const std::string& native_data,
                           const std::string& tex);
bool convert_mathml_to_vqf(const std::string& mathml, std::string& vqf, const ImportSettings& settings);
bool convert_vqf_to_latex(const std::string& vqf, std::string& latex, const LatexExportSettings& options,
                          const std::string& translator, const std::string& native_data,
                          const std::string& tex);
bool convert_latex_to_vqf(const std::string& latex, std::string& vqf, const ImportSettings& settings,
                          uint8_t& tex_flag, std::string& tex_text);
bool extract_vqf_from_mathml(const std::string& mathml, const ImportSettings& settings,
                             std::string& translator, std::string& native_data, std::string& tex);
bool extract_vqf_from_latex(const std::string& latex, const ImportSettings& settings,
                            std::string& translator, std::string& native_data, std::string& tex,
                            uint8_t& wrapped_flag, std::string& wrapped_text);
bool convert_mtef_to_vqf(const uint8_t* data, int32_t length, std::string& vqf, const ImportSettings& settings);
bool count_mathml_equations(const std::string& mathml, const ImportSettings& settings, uint16_t& count);
// A MathML text in UTF-16 or UCS-4 (by its byte order mark, or as its XML
// declaration says) as the UTF-8 text it stands for; any other text as it is.
// The MathML entry points read a text so themselves; a road that searches the
// text for more (MathType's data) reads it so first.
std::string mathml_text_in_utf8(std::string text);
bool count_tex_math(const std::string& tex, const ImportSettings& settings, uint16_t& count, uint8_t retry);
// A TeX text of math and words as one formula: the segments and the words
// around and between them as LaTeX's text with math ("\text{Let $x$ be}");
// false for a text without words around its math, or without math.
bool tex_math_as_text(const std::string& tex, std::string& formula);
bool convert_vqf_to_asciimath(const std::string& vqf, std::string& asciimath,
                              const AsciiMathExportSettings& options);
bool convert_asciimath_to_vqf(const std::string& asciimath, std::string& vqf, const ImportSettings& settings);
bool convert_vqf_to_query_text(const std::string& vqf, std::string& query, const AsciiMathExportSettings& options);
bool convert_vqf_to_speech(const std::string& vqf, std::string& speech, const SpeechExportSettings& options);
bool convert_speech_to_vqf(const std::string& speech, std::string& vqf, const ImportSettings& settings);

// The Wolfram Alpha address of a query for the equation; false when the query
// text could not be made (the URL is then untouched).
bool build_query_url(const std::string& vqf, std::string& url, const AsciiMathExportSettings& options);
// Whether a pasted or opened text looks like LaTeX.
bool is_latex_text(const std::string& text);
