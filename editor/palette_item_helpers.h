#pragma once
// Steps that several palette groups share: the extra characters some items
// put into the template they just inserted, and the template a do-result
// recorded.
#include <cstdint>

class ceq;
class ceqn_do_result;
class ceqn_editor;

// A character node for an extra slot content: the editor's current colour,
// the given style and size level. Null when memory runs out.
ceq* make_extra_char(const ceqn_editor& editor, int32_t variant, int32_t code, int32_t style, int32_t level);
// Appends the node after the box's children (wrapped content stays in front;
// a multi-line box takes it on its last line).
void append_to_box(ceq* box, ceq* node);
// The template node of a kind-1 do-result, or null.
ceq* recorded_template(const ceqn_do_result& result);
// Takes an insertion back after a later step of the same item failed: the
// inserted nodes go, the replaced selection returns, the record is freed.
void take_back(ceqn_editor& editor, ceqn_do_result& result);
