#pragma once
// What the outside editor MathType leaves in the comment lines of its EPS
// files besides its picture: its MathML after the translator marker, and its
// MTEF data in text form. Both the File Open of an EPS and the batch converter
// read an equation from these when the file carries none of our own.
#include <string>
#include <string_view>

// MathType's MathML in `bytes`: NUL, LF, CR and '%' are dropped (the comment
// lines are joined), the text from "<math" after the translator marker to the
// end of "</math>" is taken, and the blanks the joining lost after element
// names are put back. False when the marker or the element is missing.
bool extract_mathtype_mathml(std::string_view bytes, std::string& mathml);

// The native text of the MTEF text form in the "%" comment lines, through the
// direct MTEF reader; false (and `native_text` untouched) when there is none
// or it does not read (then `refusal`, when given, says why).
bool import_mathtype_eps_text(std::string_view postscript, std::string& native_text, std::string* refusal = nullptr);
