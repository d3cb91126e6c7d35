#pragma once
// Words of the Plain TeX dialect chosen by a node attribute or subtype.
#include <cstdint>

// "\fullstyle", "\scriptstyle", ... for size levels 0..4; empty otherwise.
const char* tex_level_word(int32_t level);
// "\mathord", "\mathop", ... for spacing classes 0, 1, 3..7; empty otherwise.
const char* tex_class_word(int32_t spacing_class);
// "\rm ", "\bf " or "\it " for font style bits (1 bold, 2 italic).
const char* tex_font_style_word(int32_t face_flags);
// The space word of a space node's subtype.
const char* tex_space_word(int32_t subtype);
// Over-accent (node subtypes 0, 2, 4) and right-accent (subtype 1) words by
// accent type; empty for the others.
const char* tex_over_accent_word(int32_t type);
const char* tex_right_accent_word(int32_t type);
// Fence delimiter by glyph subtype ("." for any other).
const char* tex_delimiter_word(int32_t glyph_subtype);
