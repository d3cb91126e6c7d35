#pragma once
// The stretchy glyphs of the over and under templates by glyph code: braces,
// brackets, parentheses, tilde and hat sized to the base's width, and the
// single and double rules sized to a length and a line thickness.
#include <cstdint>

class ceq;
class ceqn;

// Which templates accept a code.
enum deco_use : uint8_t {
  deco_over = 1,         // `ctempl_over`
  deco_under = 2,        // `ctempl_under`
  deco_upper_brace = 4,  // `ctempl_upper_horizontal`
  deco_lower_brace = 8,  // `ctempl_lower_horizontal`
};

// A new glyph of the code when `use` accepts it; null otherwise or when
// memory runs out.
ceq* make_deco_glyph(int32_t code, deco_use use);
// Sizes a brace-like glyph (a code accepted by `use`, rules excepted) to the
// width of `base`; false when its subtype is not one of them.
bool stretch_deco_to_base(ceqn& doc, ceq* glyph, ceq* base, deco_use use);
// Sizes a rule glyph (23 single, 25 double) to `length` with line
// `thickness` (device units); false for any other subtype.
bool stretch_deco_rule(ceqn& doc, ceq* glyph, int32_t length, int32_t thickness);
