#pragma once
// The style record every converter node carries (and each reader keeps one per
// character style). Only nodes with mode 1 write style markup.
#include <cstdint>
#include <string>

class CMlAttribute {
 public:
  CMlAttribute() = default;

  // False unless variant, colour, colour index, size unit and size are equal;
  // then true when the styles match (or either is -1) and the font names and
  // indexes are equal, or when this is italic (4), the other plain (0) and the
  // other's font name is this one followed by " Italic". Mode and nudges are
  // not compared.
  bool IsSameStyle(const CMlAttribute& other) const;
  // Colours equal, this size equal to the other's or -1, this style equal to
  // the other's or -1, and no letter alphabet (33 to 37): a character style
  // never stands for a double-struck, sans-serif or monospace letter.
  bool MatchesStyle(const CMlAttribute& other) const;

  uint8_t mode = 0;         // 0 inherits from its character style, 1 carries its own
  int32_t nudge_x = 0;      // native units (220 make the em of LaTeX output)
  int32_t nudge_y = 0;      // positive downwards
  uint32_t color = 0;       // 0x00RRGGBB
  int32_t color_index = 0;  // into the settings' colour list
  std::string size_unit;    // "" points, "%" percent, or a unit name
  double size = -1;         // -1 unset
  int32_t style = -1;       // bits 2 bold, 4 italic; 0 plain; -1 unset; 1 counts as no style natively
  std::string font_name;
  int32_t font_index = -1;  // -1 unset
  int32_t variant = -1;     // 2 upright; 33 double-struck, 34 script, 35 fraktur, 36 sans-serif, 37 monospace
  int32_t spacing_class = -1;  // -1 the character's own; 0 ordinary
};

// Text whose signs are characters of the text ("built-in", "C++", "a=b"):
// ordinary characters, which the editor does not space as operators.
inline void keep_signs_as_text(CMlAttribute& attribute, const std::string& text) {
  if (text.find_first_of("+-=*^|<>") != std::string::npos) attribute.spacing_class = 0;
}

// The character style of operator names in the variant field: the function style.
inline constexpr int32_t k_function_style = 1;

// The letter alphabets of the variant field (33 to 37: bit value 32 set).
inline bool is_letter_alphabet(int32_t variant) { return variant >= 33 && variant <= 37; }
