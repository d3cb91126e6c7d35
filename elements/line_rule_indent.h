#pragma once
// Where the rule under a ruled line of a multi-line box starts, in the
// line's own coordinates (its children's frame). The screen and the
// exporters draw the same rule from it.
#include <cstdint>

class ceq;

// A line that begins with alignment marks is ruled from its first other
// item, or across its whole width when it holds only marks; never left of
// the line. Any other line is ruled from its left edge (0).
int32_t line_rule_indent(const ceq* line);
