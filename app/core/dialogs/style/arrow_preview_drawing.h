#pragma once
// The arrowhead preview of the Define Shape page, drawn on any device context one
// pixel a unit of its measures: the left head as a dark grey outline, its shaft to
// the right edge, the axis to x = 140, a light grey frame round the head and small
// red marks at its lower notch, its lower peak and its upper notch.
#include <cstdint>

#include "app/core/dialogs/style/shape_values.h"

namespace vq::platform {
class dc;
}

// Draws into the area (0, 0) .. (w, h); nothing while the height is below 0 (no values yet).
// The scale of the measures is not shown.
void draw_arrow_preview(vq::platform::dc& dc, std::int32_t w, std::int32_t h, const arrow_head_values& v);
