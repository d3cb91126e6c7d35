#pragma once
// Turns a 24-bit image into an 8-bit palette image for formats that hold no
// more than 256 colours: a picture of at most 256 colours keeps them exactly;
// any other takes the nearest of a fixed palette (a 6 x 6 x 6 colour cube and
// 40 further greys, so that anti-aliased grey edges stay smooth).
#include "batch/raster/CRasterImage.h"

// False (out untouched) when the source has no pixels or is not 24-bit, or the
// new image cannot be made.
bool quantize_to_palette(const CRasterImage& source, CRasterImage& out);
