#pragma once
// The stretchy glyphs a fence template holds, by glyph code: which class
// makes the glyph and which sizes it to the content box. Every code is
// accepted on every side; a code outside the table makes the fallback glyph.
#include <cstdint>

class ceq;
class ceqn;

// A new glyph node for the code (the fallback glyph for an unknown code);
// null when memory runs out.
ceq* make_fence_glyph(int32_t code);
// A new vertical bar of the middle-bar template: 22 single, 24 double,
// 57 triple line; null for any other code.
ceq* make_mid_bar_glyph(int32_t code);
// True for a code of the table (the codes new fence templates are made with).
bool is_fence_glyph_code(int32_t code);
// True for the vertical bars (22, 24, 57), which keep `bar_gap` to the content.
bool is_fence_bar_code(int32_t code);
// Sizes the glyph to the content box through its class's stretch_to; a
// glyph of a subtype outside the table (the fallback glyph, or a glyph of
// another family read into a fence) is sized as the fallback glyph on every
// side. Whatever the sizing leaves unset is that of a new glyph (box and
// baseline 0), never what an earlier layout left.
void stretch_fence_glyph(ceqn& doc, ceq* glyph, ceq* content);
