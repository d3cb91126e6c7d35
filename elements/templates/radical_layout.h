#pragma once
// Layout shared by the four radical templates: the sign stretched around the
// radicand, the index placed against the sign's tail, and the baseline.
// Device units, relative to the template's box origin.
#include <cstdint>

class ceq;
class ceqn;

namespace radical_layout {

// Sizes the sign `sign` around the radicand `radicand` (the left-opening
// sign, or its mirror when `right_to_left`): the radicand goes under the
// bar and both share one baseline.
void stretch(ceqn& doc, ceq* sign, ceq* radicand, bool right_to_left);

// Places the index `index` against the tail of the already stretched sign;
// `old_height` is the template's box height from its previous layout (0
// before the first), which scales the tail region.
void place_index(ceqn& doc, ceq* node, ceq* radicand, ceq* index, ceq* sign, bool right_to_left,
                 int32_t old_height);

// Box and extent from the children; baseline by the alignment code: centred
// on the sign's box, from the radicand's top at the bottom, else the
// radicand's baseline.
void finish(ceq* node, const ceq* radicand, const ceq* sign);

// The whole layout of a root with an index (children radicand, index, sign).
// The tail scales with the template's own height, which this layout sets:
// when the height was not yet the one it gives, the layout runs once more
// with it (the height does not depend on the tail), so the result is the
// same however often the template is laid out.
void layout_with_index(ceqn& doc, ceq* node, bool right_to_left);

}  // namespace radical_layout
