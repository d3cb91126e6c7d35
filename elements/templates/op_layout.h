#pragma once
// Layout steps shared by the large-operator and integral templates: gaps,
// ink edges, the template font, limits beside an operator, the centring of
// an operand and the pairing of two baselines. Device units (points x zoom /
// 100), y downwards, relative to the template's box origin. Every halving is
// an integer division toward zero.
#include <cstdint>

class ceq;
class ceqn;

namespace op_layout {

// Point size of a size level against the document's full size.
float level_size(const ceqn& doc, int32_t level);
// Spacing parameter k in device units for base size `base_pt`, cut toward
// zero, or rounded (x + 0.5, cut toward zero) when `rounded`.
int32_t gap(const ceqn& doc, int32_t k, float base_pt, bool rounded = false);
// One point in device units, cut toward zero.
int32_t p1(const ceqn& doc);

// Ink edges of a child in the template's coordinates.
int32_t ink_top(const ceq* c);
int32_t ink_bottom(const ceq* c);
int32_t width(const ceq* c);

// Measures the template's own font record (face flags 0) for its ascent and
// descent.
void prepare_font(ceqn& doc, ceq* node);
// Operator-slot templates: the slot's vertical middle on the middle of the
// template font's ascent + descent.
int32_t axis_baseline(const ceq* node, const ceq* op);

// A limit to the right of `op` whose baseline lies one point below `ink_bottom`
// (op's ink bottom) and whose top is at least one point below op's middle.
// Vertical only.
void hang_lower(ceqn& doc, ceq* op, int32_t ink_bottom, ceq* lower);
// A limit whose middle lies one point below `top` (op's box or ink top) and
// whose bottom is at least one point above op's middle. Vertical only.
void hang_upper(ceqn& doc, ceq* op, int32_t top, ceq* upper);

// Operator-slot templates, gaps at the size of the slot's level: moves `op`
// down so its top lies at least limit_min_gap (at least 1) below the upper
// limit's ink and its baseline at least limit_height below the limit's.
void put_below_upper(ceqn& doc, ceq* op, ceq* upper);
// Moves `lower` down so its baseline (a multi-line limit: its first line's)
// lies at least limit_depth below op's and its top at least limit_min_gap (at
// least 1) below op's ink.
void put_lower_below(ceqn& doc, ceq* op, ceq* lower);
// Centres the narrower of the two on the wider; equal widths stay.
void center_pair(ceq* op, ceq* limit);

// Moves `lower` down below the sign's ink: its baseline at least `depth`
// and its top at least `min_gap` below it (operator and integral templates
// with an operand).
void put_limit_under_sign(const ceq* sign, ceq* lower, int32_t depth, int32_t min_gap);

// Operand centring: a multi-line operand, or any operand when the template's
// alignment code is 1, gets its baseline on the middle of an em of the
// template's size whose part below the baseline is spacing 98 percent.
void center_operand(const ceqn& doc, const ceq* node, ceq* operand);
// Moves the child with the smaller baseline down so both baselines meet.
void pair_baselines(ceq* a, ceq* b);
// Box and extent from the children; the baseline is the operand's.
void finish_from_operand(ceq* node, const ceq* operand);

}  // namespace op_layout
