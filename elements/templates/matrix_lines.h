#pragma once
// The separator rules of a matrix: which records are sound, and their glyphs.
#include <cstdint>

class ceq;
class cinfo_matrix;

namespace matrix_lines {

inline constexpr int32_t horizontal_glyph = 23;  // `cvariable_horizontal_line`, row rules
inline constexpr int32_t vertical_glyph = 22;    // `cvariable_vertical_line`, column rules

// Orders a span's ends and limits the larger one to the last of `count`
// columns (row rules) or rows (column rules). False when the smaller end
// lies outside the grid: no such rule can be drawn.
bool normalize_span(int32_t& from, int32_t& to, int32_t count);
// A new horizontal (row rules) or vertical (column rules) line glyph; null
// when memory runs out.
ceq* make_glyph(int32_t subtype);
// Stores a rule in record `index` of the row (or column) records, deleting a
// glyph the record held before. The matrix becomes the glyph's parent.
void store(ceq* matrix, cinfo_matrix& info, bool row_rule, int32_t index, int32_t from, int32_t to,
           ceq* glyph);

}  // namespace matrix_lines
