#pragma once
// Exact ink bounds of a glyph outline (curve extrema included) and the
// GGO-style metrics grown from them.
#include <optional>

#include "platform/fonts/font_types.h"

namespace vq::platform {

struct outline_box {
  double left = 0;    // device units, y down as in the outline
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// nullopt for an outline without contours.
std::optional<outline_box> outline_bounds(const glyph_outline& outline);

// Black box grown outwards to whole units, origin y up from the baseline; an
// empty outline gives the 1 x 1 box at (0, 0). cell_inc_x = rounded advance.
glyph_metrics metrics_from_outline(const glyph_outline& outline);

}  // namespace vq::platform
