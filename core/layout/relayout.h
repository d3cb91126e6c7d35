#pragma once
// The layout driver: which nodes are laid out, in which order, and the flag
// protocol that tells it what changed (0x1000 new, 0x2000 laid out, 0x4000
// needs layout, 0x8000 drawn). Every entry accepts a null node.
#include <cstdint>

class ceq;
class ceqn;

// Lays one node out, assuming its children are laid out.
void layout_node(ceqn& doc, ceq* node);
// Lays out only what changed below the node (starting in each box at its
// restart point).
void relayout_partial(ceqn& doc, ceq* node);
// Lays out everything below the node again.
void relayout_full(ceqn& doc, ceq* node);
// After an edit: marks the node and its ancestors for layout and records in
// each enclosing box the first child whose layout changed.
void invalidate_upwards(ceq* node);

// Size level of the script and limit boxes of a template in a box of `level`:
// 0 -> 1, 1 -> 2, 2 -> 10, 3 -> 4, 8 -> 9, any other unchanged.
int32_t next_script_level(int32_t level);
// Size level of a large operator or integral sign in a box of `level`:
// 0 -> 3, 1 and 2 -> 4, any other unchanged.
int32_t operator_level_for(int32_t level);
