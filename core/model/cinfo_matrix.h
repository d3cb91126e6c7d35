#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

class ceq;

// One separator line of a matrix; the glyph node is owned through the matrix.
struct cmatrix_line {
  int32_t from = 0;
  int32_t to = 0;
  ceq* glyph = nullptr;
};

// Matrix template (kind 4, subtype 47). Row lines are indexed 0..rows-2 and
// column lines 0..columns-2; at most 32 of each exist.
class cinfo_matrix final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_matrix";
  static constexpr int32_t max_lines = 32;
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  // Out-of-range index: 0, 0 and null.
  void get_row_line(int32_t index, int32_t& from, int32_t& to, ceq*& glyph) const;
  void get_column_line(int32_t index, int32_t& from, int32_t& to, ceq*& glyph) const;
  // Out-of-range index: ignored.
  void set_row_line(int32_t index, int32_t from, int32_t to, ceq* glyph);
  void set_column_line(int32_t index, int32_t from, int32_t to, ceq* glyph);
  ceq* get_row_line_glyph(int32_t index) const;
  ceq* get_column_line_glyph(int32_t index) const;

  int32_t rows = 0;
  int32_t columns = 0;
  int32_t column_value = 0;
  int32_t column_align = 0;
  uint8_t flag_1 = 0;  // fifth header argument = 2 x flag_1 + flag_2
  uint8_t flag_2 = 0;
  cmatrix_line row_line[max_lines] = {};
  cmatrix_line column_line[max_lines] = {};
};
