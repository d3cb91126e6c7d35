#pragma once
// Equations that the outside editor MathType leaves in EPS files: its MathML
// after the translator marker, and its MTEF data (raw, or in the text form of
// the "%" comment lines). Opening such a file without our own data block
// reads the equation from these.
#include <string>
#include <string_view>

#include "core/services/io_result.h"

// MathType's MathML in `bytes`: NUL, LF, CR and '%' are dropped (the comment
// lines are joined), the text from "<math" after the translator marker to the
// end of "</math>" is taken, and the blanks the joining lost after element
// names are put back. False when the marker or the element is missing.
bool extract_mathtype_mathml(std::string_view bytes, std::string& mathml);

// The native text of a MathType EPS: through its MathML when the option
// "MathTypeImpMathML" is on, else the bytes as MTEF, else the text form of
// MTEF in the comment lines through the direct MTEF reader.
io_result read_mathtype_eps(std::string_view postscript, std::string& native_text);
