#pragma once
// Screen colours of equation parts, optionally shown in grey.
#include "core/services/color_ref.h"

// The luma 0.30 R + 0.59 G + 0.11 B, truncated, in all three channels. Computed exactly
// in integers ((30 R + 59 G + 11 B) / 100), so white stays 255 and red gives 76.
vq_colorref grey_of_color(vq_colorref color);

// grey_of_color when the user setting SColorInGray is on, else the colour unchanged.
vq_colorref filter_display_color(vq_colorref color);
