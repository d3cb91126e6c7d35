#pragma once
// Pictures drawn on cairo images, as the toolkit's bitmaps.
#include <wx/bitmap.h>

namespace vq::platform {
class cairo_dc;
}

// The image, stretched by `scale` when it is not 1.
wxBitmap bitmap_of(const vq::platform::cairo_dc& image, float scale = 1.0f);
