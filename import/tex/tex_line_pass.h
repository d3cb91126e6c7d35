#pragma once
// The pass that completes a line once the parser has reduced it: infix
// operators ("\over", "\atop", "\mid", ...) take the items before and after
// them into their slots, large operators take the items after them as their
// content, and the boxes of groups dissolve into the line.
#include <cstdint>

#include "import/tex/tex_reader_state.h"

class ceq;

// Operators that take one another in a line ("a \over b \over c ...",
// "\sum \sum ...") nest no deeper than this; a deeper line marks the
// reader's state too deep and the parse stops.
inline constexpr int32_t tex_max_operator_chain = 64;

// Returns the first node of the finished line (null when nothing is left).
// `first`, when given, is the first node of the list: a long line is not
// walked back to find it. `work` says what the line needs, when its items
// told (tex_line_work_of): a line with nothing to do is not walked, one with
// boxes alone is walked once. On return it says what the finished line
// would need as part of an enclosing line: none, or unknown.
ceq* tex_finish_line(tex_reader_state& s, ceq* list, ceq* first, tex_line_work& work);
inline ceq* tex_finish_line(tex_reader_state& s, ceq* list, ceq* first = nullptr) {
  tex_line_work work = tex_line_work::unknown;
  return tex_finish_line(s, list, first, work);
}

// What the value's list needs from the pass of a line: what its maker said,
// or else what its nodes hold when they are few.
tex_line_work tex_line_work_of(const tex_value& v);
// What one node of a list needs, apart from its subtree.
tex_line_work tex_line_work_of_node(const ceq* n);
// What two lists joined need.
tex_line_work tex_joined_work(tex_line_work a, tex_line_work b);
