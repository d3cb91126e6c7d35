#pragma once
// The warning every writer gives for a construct its format cannot express.
#include <string>

#include "convert/tree/nodes/CMlBase.h"

// Records "The Equation was not converted : <message>" and returns "".
std::string warn_not_converted(const std::string& message);
// The same for LaTeX: the text is the warning comment when the settings ask
// for comments, else "".
std::string latex_not_converted(const std::string& message, const LatexExportSettings& settings,
                                const std::string& item = k_not_converted);
// The speech closing: " " + end word (dashed) when every clause is spoken, else ",".
std::string speech_closing(const std::string& end_word, const SpeechExportSettings& settings, int side = 1);
