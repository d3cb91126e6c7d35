#pragma once
// Colour arithmetic shared by the exporters and the palette. Components are
// 16-bit (0..65535); percentages are whole numbers 0..100.

#include <cstdint>

#include "core/model/color_unit_t.h"

// K = min(1-r, 1-g, 1-b); C, M, Y = 1 - channel - K (clamped to 0..1), 0 when K = 1.
void rgb_to_cmyk(const uint16_t rgb[3], uint16_t cmyk[4]);
// channel = 1 - min(1, C|M|Y + K).
void cmyk_to_rgb(const uint16_t cmyk[4], uint16_t rgb[3]);
// 8-bit RGB of an entry (grey and unknown models use component 0 for all three).
void color_to_rgb8(const color_unit_t& c, int32_t& r, int32_t& g, int32_t& b);
// CMYK in percent; grey models give C = M = Y = 0 and K = 100 - lightness.
void color_to_cmyk_percent(const color_unit_t& c, int32_t& cy, int32_t& m, int32_t& y,
                           int32_t& k);
// Lightness 100 x (0.30 r + 0.59 g + 0.11 b) in percent, black = 100 - lightness.
void color_to_grey_percent(const color_unit_t& c, int32_t& black, int32_t& lightness);
