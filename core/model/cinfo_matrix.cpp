/*
 * Reads and writes a matrix's separator lines through two helpers that serve the row and the
 * column array alike. The index is checked against max_lines only, not against rows or columns, so
 * callers must keep to the lines the matrix really has.
 */
#include "core/model/cinfo_matrix.h"

namespace {
bool in_range(int32_t index) { return index >= 0 && index < cinfo_matrix::max_lines; }

void get_line(const cmatrix_line* lines, int32_t index, int32_t& from, int32_t& to, ceq*& glyph) {
  if (!in_range(index)) {
    // All three outputs are set here too, so callers never see values left from an earlier call.
    from = 0;
    to = 0;
    glyph = nullptr;
    return;
  }
  from = lines[index].from;
  to = lines[index].to;
  glyph = lines[index].glyph;
}

void set_line(cmatrix_line* lines, int32_t index, int32_t from, int32_t to, ceq* glyph) {
  if (!in_range(index)) return;
  // Replaces the whole record, and the former glyph node is not deleted: fetch it first if it
  // still has to be released.
  lines[index] = cmatrix_line{from, to, glyph};
}
}  // namespace

void cinfo_matrix::get_row_line(int32_t index, int32_t& from, int32_t& to, ceq*& glyph) const {
  get_line(row_line, index, from, to, glyph);
}
void cinfo_matrix::get_column_line(int32_t index, int32_t& from, int32_t& to, ceq*& glyph) const {
  get_line(column_line, index, from, to, glyph);
}
void cinfo_matrix::set_row_line(int32_t index, int32_t from, int32_t to, ceq* glyph) {
  set_line(row_line, index, from, to, glyph);
}
void cinfo_matrix::set_column_line(int32_t index, int32_t from, int32_t to, ceq* glyph) {
  set_line(column_line, index, from, to, glyph);
}
// Null means either a bad index or a line without a glyph.
ceq* cinfo_matrix::get_row_line_glyph(int32_t index) const { return in_range(index) ? row_line[index].glyph : nullptr; }
ceq* cinfo_matrix::get_column_line_glyph(int32_t index) const {
  return in_range(index) ? column_line[index].glyph : nullptr;
}
