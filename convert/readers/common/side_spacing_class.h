#pragma once
// The spacing class a node of a read tree shows its neighbour on one side, as
// the readers that space signs and operator names by their neighbours read it.
#include <cstdint>

class CMlBase;

// The node's own class where the markup gave it one; else a symbol's, or a
// character run's first or last character's (a word is ordinary); a large
// operator's, which on its right is ordinary when it holds an operand; a lone
// delimiter's opening or closing (a pair is ordinary); any other node ordinary.
int32_t side_spacing_class(const CMlBase* node, bool left);
