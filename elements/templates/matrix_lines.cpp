/*
 * Validates, creates and stores a matrix's separator rules; store writes the span as given, so
 * normalize_span has to run before it.
 */
#include "elements/templates/matrix_lines.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_matrix.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_vertical_line.h"

namespace matrix_lines {

bool normalize_span(int32_t& from, int32_t& to, int32_t count) {
  const int32_t lo = std::min(from, to);
  const int32_t hi = std::max(from, to);
  // On refusal both arguments keep their values. With count 4, the span 5..2 becomes 2..3, while
  // 4..6 is refused.
  if (lo < 0 || lo >= count) return false;
  from = lo;
  to = std::min(hi, count - 1);
  return true;
}

ceq* make_glyph(int32_t subtype) {
  return subtype == horizontal_glyph ? cvariable_horizontal_line::make_node()
                                     : cvariable_vertical_line::make_node();
}

void store(ceq* matrix, cinfo_matrix& info, bool row_rule, int32_t index, int32_t from, int32_t to,
           ceq* glyph) {
  ceq* old = row_rule ? info.get_row_line_glyph(index) : info.get_column_line_glyph(index);
  // Storing the glyph already held, for instance with a new span, must not delete it.
  if (old && old != glyph) delete_node_tree(old);
  if (glyph) glyph->parent = matrix;
  if (row_rule)
    info.set_row_line(index, from, to, glyph);
  else
    info.set_column_line(index, from, to, glyph);
}

}  // namespace matrix_lines
