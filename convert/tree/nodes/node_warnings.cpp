/*
 * Records what a format cannot express and returns the text to put in its place, so a writer can
 * return the call's result directly.
 */
#include "convert/tree/nodes/node_warnings.h"

#include "convert/tree/report/conversion_report.h"

std::string warn_not_converted(const std::string& message) {
  report_warning(k_not_converted, message);
  return {};
}

std::string latex_not_converted(const std::string& message, const LatexExportSettings& settings,
                                const std::string& item) {
  report_warning(item, message);
  // The warning is already recorded at this point; the setting decides only whether the LaTeX
  // shows it too.
  if (settings.LaTeXExpWarningComment != 1) return {};
  return CMlBase::MakeLatexComment(item, message, settings.LineEnd);
}

std::string speech_closing(const std::string& end_word, const SpeechExportSettings& settings, int side) {
  if (settings.MathSpeechAllEndClause == 1) return CMlBase::SpaceSpeechWord(end_word, settings, side);
  return ",";
}
