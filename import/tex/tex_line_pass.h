#pragma once
// The pass that completes a line once the parser has reduced it: infix
// operators ("\over", "\atop", "\mid", ...) take the items before and after
// them into their slots, large operators take the items after them as their
// content, and the boxes of groups dissolve into the line.
class ceq;

// Returns the first node of the finished line (null when nothing is left).
ceq* tex_finish_line(ceq* list);
