#pragma once
// Measures and decisions shared by the font-drawn stretchy glyphs: whether a
// glyph is one stretched font glyph (a size variant of its whole-glyph
// symbol) or built from pieces, and which size variant fits its box. All
// lengths are device units (points x zoom / 100).
#include <cstdint>

#include "core/base/mychar.h"

class ceq;
class ceqn;
struct ceqn_symbol;

// Offset of a size level's group in the 48-slot font-name table: 16 at level
// 1, 32 at levels 2 and 10, 0 otherwise.
int32_t glyph_size_group(int32_t level);
// Point size of a size level (percent sizes taken against the full size).
float glyph_level_points(const ceqn& doc, int32_t level);
// The symbol row a glyph uses: the document's design for the integral
// symbols, the symbol table's row for the others.
const ceqn_symbol& glyph_symbol(const ceqn& doc, int32_t symbol_id);
// Rule thickness of the fence glyphs: spacing 3 at the point size, times
// 1 + spacing 99 / 100 (raw number) when bold, rounded, at least 1.
int32_t fence_line_thickness(const ceqn& doc, float size_pt, bool bold);

// The symbol (code + offset) measured for a glyph node: face at the symbol's
// slot plus the size group of the node's level, the node's bold bit, the
// node's font size in device units (truncated when `whole_units`; kept at 0
// when not above 0), at 100 percent.
mychar measure_glyph_symbol(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset,
                            bool whole_units);

// Upper and lower ink edges (upward from the baseline) of a measured glyph.
inline int32_t ink_up(const mychar& c) { return c.ink.bottom; }
inline int32_t ink_low(const mychar& c) { return c.ink.top; }

// True when the node's box is to be one stretched font glyph: a box lower
// (narrower) than the level's size (1.5 x size for widths) always is; else
// spacing 67 (69 for "\xint", 68 for widths), when not 0, is the longest
// single glyph; with 0, the variant at code + offset must be longer than the
// box. False for a null node.
bool glyph_covers_height(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset);
bool glyph_covers_width(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset);
// True when at least one extender fits between the end pieces (on each side
// of the middle piece for the four-piece forms). False for a null node.
bool can_build_height3(const ceqn& doc, const ceq* node, int32_t top, int32_t ext, int32_t bottom);
bool can_build_height4(const ceqn& doc, const ceq* node, int32_t top, int32_t mid, int32_t bottom,
                       int32_t ext);
bool can_build_width3(const ceqn& doc, const ceq* node, int32_t left, int32_t ext, int32_t right);
bool can_build_width4(const ceqn& doc, const ceq* node, int32_t left, int32_t mid, int32_t right,
                      int32_t ext);
// Size variant 0..count whose ink height (width) is nearest the node's box
// height (width); the larger at an exact midpoint. 0 for a null node.
int32_t select_height_variant(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t count);
int32_t select_width_variant(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t count);
