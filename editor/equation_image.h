#pragma once
// The render tool's picture of an equation, which the other pictures of it
// (exported and copied bitmaps, previews, palettes, print) are held to: the
// laid-out root's box and the ink that reaches out of it, with a margin on
// every side, drawn by the plain walk on one colour.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/base/myrect.h"
#include "platform/dc/color.h"

class ceq;
class ceqn_editor;
namespace vq::platform {
class cairo_dc;
}

// The root's box and its ink together, in the device units of its layout.
myrect equation_ink_bounds(const ceq& root);

// Lays the document out at `zoom` percent, with the frames of empty slots and
// the marks of invisible items (spaces, alignment) shown or not.
void lay_out_for_image(ceqn_editor& doc, int32_t zoom, bool slots, bool marks);

// Width and height of the picture of the laid-out equation with `margin`
// units on every side.
std::pair<int64_t, int64_t> equation_image_size(const ceq& root, int32_t margin);

// The laid-out equation on a picture of that size filled with `background`.
// Null without an equation, or when a side would be empty or longer than
// `max_side` units.
std::unique_ptr<vq::platform::cairo_dc> draw_equation_image(ceqn_editor& doc, int32_t margin, int32_t max_side,
                                                            vq_colorref background = vq::platform::rgb(255, 255, 255));
