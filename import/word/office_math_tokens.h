#pragma once
// The text of an Office Math run cut into MathML tokens: numbers (mn), names
// (mi), operators (mo) and spaces (mspace), with the alignment marks of an
// equation array. The stylesheet hands each run's text over whole; cutting it a
// character at a time there took milliseconds a character.
#include <string>
#include <string_view>
#include <vector>

struct office_math_token {
  enum kind_t { number, name, op, space, align_mark };
  kind_t kind = name;
  std::u16string text;    // number, name, op
  std::string variant;    // the token's mathvariant; empty for none
  std::string width;      // space
};

// `variant` is the run's mathvariant (empty for Office Math's default italic
// letters); `in_array`: the run stands in an equation array, where "&" marks the
// alignment. Text is taken in UTF-16 units: a character beyond 16 bits is a
// letter of two units, which stay together in their name.
std::vector<office_math_token> office_math_tokens(std::u16string_view text, const std::string& variant,
                                                  bool in_array);
