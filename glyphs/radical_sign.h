#pragma once
// The radical sign shared by `cvariable_sqrt` and its mirror image
// `cvariable_rsqrt`: not a font glyph, a polyline whose proportions come from
// the document's radical spacings (22 to 29, 74 to 82, 85, 94). Lengths in
// device units.
#include <cstdint>

class ceq;
class ceqn;
namespace vq::platform {
class dc;
}

// Sizes the sign around the radicand: widens an empty radicand (or centres a
// narrow one) to the minimum field width, sets the glyph's box, extent and
// value (rule thickness), moves the radicand right under the bar (by the
// sign's width and gap, or for the mirror image by the overhang only) and
// moves the higher of the two down so their baselines agree. Nothing when
// the glyph, its parent or the radicand is missing.
void size_radical(ceqn& doc, ceq* glyph, ceq* radicand, bool mirrored);

// Draws the sign in the node's box: tail end, short down-stroke, long stroke
// and bar, each with its own pen width (at least 1).
void draw_radical(vq::platform::dc& dc, const ceqn& doc, const ceq* node, bool mirrored);
