#pragma once
// The arrows and harpoons of the arrow templates by glyph code: which
// templates accept a code, which way its head points, and the class that
// makes it and stretches it to a length.
#include <cstdint>

class ceq;
class ceqn;

// Which templates accept (and stretch) a code.
enum arrow_use : uint8_t {
  arrow_over = 1,    // `ctempl_overarrow`, `ctempl_centerarrow`: 29, 30, 31, 51, 53
  arrow_under = 2,   // `ctempl_underarrow`: 29, 30, 31, 52, 54
  // `ctempl_arrow_over_box`, `ctempl_arrow_under_box`: 29..31, 45..50 made,
  // the single harpoons 51..54 (possible in native text) stretched as well.
  arrow_boxed = 4,
  arrow_boxed2 = 8,  // `ctempl_arrow_under_over_box`: 29..31, 45..50
};

enum class arrow_direction : uint8_t { none, left, right, both };

// A new arrow of the code when `use` accepts it; null otherwise or when
// memory runs out.
ceq* make_arrow_glyph(int32_t code, arrow_use use);
// Stretches the arrow to at least `length` device units when `use` stretches
// its subtype; false (the arrow left as it is) otherwise.
bool stretch_arrow_glyph(ceqn& doc, ceq* glyph, int32_t length, arrow_use use);
// The way the head of an arrow of this subtype points (none for the
// double arrows and harpoons).
arrow_direction arrow_direction_of(int32_t code);
