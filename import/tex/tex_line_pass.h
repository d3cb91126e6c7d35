#pragma once
// The pass that completes a line once the parser has reduced it: infix
// operators ("\over", "\atop", "\mid", ...) take the items before and after
// them into their slots, large operators take the items after them as their
// content, and the boxes of groups dissolve into the line.
#include <cstdint>

class ceq;
class tex_reader_state;

// Operators that take one another in a line ("a \over b \over c ...",
// "\sum \sum ...") nest no deeper than this; a deeper line marks the
// reader's state too deep and the parse stops.
inline constexpr int32_t tex_max_operator_chain = 64;

// Returns the first node of the finished line (null when nothing is left).
// `first`, when given, is the first node of the list: a long line is not
// walked back to find it.
ceq* tex_finish_line(tex_reader_state& s, ceq* list, ceq* first = nullptr);
