#pragma once
// Opening an EPS that the outside editor MathType wrote, without our own data
// block: the equation is read from what MathType left in it (its MathML, its
// MTEF data raw or in the text form of the "%" comment lines).
#include <string>
#include <string_view>

#include "core/services/io_result.h"
#include "import/mtef/mathtype_eps.h"

// The native text of a MathType EPS: through its MathML when the option
// "MathTypeImpMathML" is on, else the bytes as MTEF, else the text form of
// MTEF in the comment lines through the direct MTEF reader.
io_result read_mathtype_eps(std::string_view postscript, std::string& native_text);
