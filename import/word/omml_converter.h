#pragma once
// One Office Math element (OMML, UTF-8) to native equation text: wrapped into
// a minimal WordprocessingML document, turned into MathML by our stylesheet,
// repaired, then read by the MathML converter.
#include <string>

#include "convert/tree/settings/conversion_settings.h"
#include "import/word/office_math_exchange.h"

class word_import_log;

// False when the element cannot be converted (a code may be left stored: 10
// for MathML that does not parse).
bool convert_omml_to_vqf(const std::string& omml, const ImportSettings& settings, word_import_log& log,
                         std::string& vqf);

// The MathML of the element after the repairs (the step before the MathML
// converter); false when the stylesheet or the repairs fail.
bool omml_to_repaired_mathml(const std::string& omml, int16_t platform_word, word_import_log& log,
                             std::string& mathml);

// The settings every Office Math element of a Word document converts with,
// here or in the worker that takes it (office_math_exchange.h).
ImportSettings office_math_import_settings(const office_math_offer_settings& offered);

// Compiles the stylesheet and readies this thread's parsers (the process
// compiles it once, at its first equation): a process that hands equations to
// worker processes it starts afterwards does it first, so that no worker
// compiles it again.
void prepare_omml_conversion();
