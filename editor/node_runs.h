#pragma once
// Moving runs of sibling nodes between boxes: the surgery that deletions,
// Enter and their undo share. A run is a chain first..last linked through
// the sibling links; a run out of the tree has no parent.
class ceq;

// Unlinks first..last (siblings in `box`) and keeps them chained.
void unlink_run(ceq* box, ceq* first, ceq* last);
// Links the chained run into `box` after `before` (null: at the start).
void link_run(ceq* box, ceq* before, ceq* first, ceq* last);
// Moves the nodes after `item` (all when null) of `from` to the end of `to`;
// returns the first moved node (null when there was none).
ceq* move_tail(ceq* from, ceq* item, ceq* to);
// Deletes a chain of nodes (with their subtrees) linked through their sibling links.
void delete_chain(ceq* first);
