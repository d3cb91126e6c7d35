#pragma once
// The letter, digit or Greek letter a mathematical alphanumeric character
// (U+1D400 to U+1D7FF) or a letter-like symbol (ℝ, ℋ, ℭ, ...) stands for, and
// the alphabet it is drawn from.
#include <cstdint>

enum class math_alphabet : int32_t {
  bold,
  italic,
  bold_italic,
  script,
  bold_script,
  fraktur,
  double_struck,
  bold_fraktur,
  sans_serif,
  sans_serif_bold,
  sans_serif_italic,
  sans_serif_bold_italic,
  monospace,
};

struct math_alphanumeric {
  int32_t base = 0;  // 'A'..'Z', 'a'..'z', '0'..'9', or a Greek letter's code point
  math_alphabet alphabet = math_alphabet::bold;
};

// False for any other code point.
bool decode_math_alphanumeric(int32_t code_point, math_alphanumeric& out);

// The code point under which the symbol table keeps a character that has
// another spelling too (a combining accent is its spacing mark, the bullet
// operator the bullet); the code point itself otherwise. A character the
// symbol table holds itself is never spelled as another.
int32_t symbol_spelling(int32_t code_point);

// The character that a private-use code of the symbol fonts stands for, as
// LibreOffice (OpenSymbol) and MathType write them: U+EC09 is the double bar,
// U+E083 the plus sign; the code point itself for any other code.
int32_t private_use_character(int32_t code_point);
