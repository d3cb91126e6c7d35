#pragma once
// What a glyph node's value holds: the count of signs for the integrals, a
// stroke thickness (device units) for the glyphs drawn with strokes, nothing
// for the others. Template layouts give the glyphs in their slots a stroke
// thickness; a text may put a glyph of any family into any glyph slot.
#include <cstdint>

class ceq;

// True for the integral glyphs (subtypes 1, 2, 43 and 44), whose value is
// their count of signs.
bool is_integral_glyph(const ceq* glyph);
// Sets the glyph's value to the stroke thickness, unless the value is a
// count of signs, which is the glyph's own data and stays. Nothing for null.
void set_glyph_stroke(ceq* glyph, int32_t thickness);
