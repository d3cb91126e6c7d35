#pragma once
// The arrowhead preview of the Define Shape page, drawn on any device context: the
// left head of the four measures as a dark grey outline, its shaft, the axis, a frame
// round the head and red marks at its tip, its peak and its centre notch.
#include <cstdint>

#include "app/core/dialogs/style/shape_values.h"

namespace vq::platform {
class dc;
}

// Draws into the area (0, 0) .. (w, h); nothing while the height is below 0 (no values yet).
void draw_arrow_preview(vq::platform::dc& dc, std::int32_t w, std::int32_t h, const arrow_head_values& v);
