#pragma once
// Size levels of a parsed TeX equation: the size-style words fix the level
// of a group while the text is parsed, and after an import the caller gives
// every node that is not fixed the level its place in the templates implies
// (script slots one script level down, operators the operator level).
// A node whose level is fixed (flag 0x2) is neither changed nor entered.
#include <cstdint>

class ceq;

// The box and everything below it (import commands: (0, result)).
void tex_set_size_level(int32_t level, ceq* box);
// A multi-line box: its level, then each line.
void tex_set_multibox_level(int32_t level, ceq* node);
// Any node: its level, then what lies below it by its kind.
void tex_set_node_level(int32_t level, ceq* node);
// "\fullstyle" (0) .. "\scriptsymbolstyle" (4) on a group: the level on
// every node (nodes of a "\mathstyle" group by the template rules), fixed.
void tex_apply_size_style(ceq* node, int32_t level);
