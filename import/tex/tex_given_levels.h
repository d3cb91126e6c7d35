#pragma once
// Size levels that must travel in the native text: the import command gives
// the tree the levels its templates imply, and where the native reader would
// settle on another level the node's level is written as given.
class ceq;

// Marks (as given) every node of `ours` whose size level differs from the
// node in the same place of `read_back`, the same tree read from the native
// text; where the two trees part, nothing below is compared. True when a
// node was marked.
bool tex_mark_given_levels(ceq* ours, const ceq* read_back);
