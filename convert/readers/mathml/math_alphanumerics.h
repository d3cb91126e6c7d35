#pragma once
// Mathematical alphanumeric characters (the styled alphabets of Unicode's
// plane 1 and the letter-like symbols that fill their holes) taken apart into
// the plain letter or digit and the style it is drawn in.
#include <cstdint>

struct math_alphanumeric {
  int32_t base = 0;      // the plain character: A-Z, a-z, 0-9, a Greek letter, a dotless i or j
  int32_t style = -1;    // font style bits (2 bold, 4 italic), -1 none
  int32_t variant = -1;  // 33 double-struck, 34 script, 35 fraktur, 36 sans-serif, 37 monospace, -1 none
};

// False for any character that is not a styled letter or digit.
bool decompose_math_alphanumeric(int32_t code_point, math_alphanumeric& out);

// The letter variant and style bits a mathvariant value asks for ("double-struck",
// "bold-fraktur", "sans-serif-italic", ...): true when it names a variant
// alphabet; "normal", "bold", "italic" and "bold-italic" are style only and give false.
bool mathvariant_alphabet(const char* value, int32_t& variant, int32_t& style);
