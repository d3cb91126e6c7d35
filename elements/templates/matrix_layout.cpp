#include "elements/templates/matrix_layout.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "core/layout/node_info.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/multibox_line_aligner.h"
#include "elements/templates/ctempl.h"
#include "elements/templates/ctempl_matrix.h"

namespace {

constexpr int32_t N = ctempl_matrix::max_cells;
template <typename T>
using per = std::array<T, N>;

struct params {
  int32_t row_gap;    // matrix_row_spacing: baseline to baseline
  int32_t col_gap;    // matrix_column_spacing
  int32_t h_over;     // rule overhang at the outer columns
  int32_t v_over;     // rule overhang at the outer rows
  int32_t thickness;  // rule thickness, at least 1
  int32_t min_gap;    // least gap between a tall row's ink and the next row
  float size_dev;     // the matrix's size in device units
};

// The size (points) the rows and columns are spaced at: the matrix's own,
// or, when its cells hold nothing but characters all smaller than that (a
// "smallmatrix"), the largest of theirs, so that small rows stand as close as
// their text.
float spacing_size(const ceqn& doc, const ceq* node, float own) {
  float largest = 0.0f;
  for (const ceq* column = node->child; column; column = column->next) {
    for (const ceq* cell = column->child; cell; cell = cell->next) {
      for (const ceq* item = cell->child; item; item = item->next) {
        if (item->kind == ceq_kind_space) continue;
        if (item->kind != ceq_kind_char || cell->kind != ceq_kind_box) return own;
        largest = std::max(largest, doc.get_node_font_size(item));
      }
    }
  }
  return largest > 0.0f && largest < own ? largest : own;
}

params params_of(const ceqn& doc, const ceq* node) {
  const float s = ctempl::point_size(doc, node);
  const float spaced = spacing_size(doc, node, s);
  auto d = [&](int32_t k) { return ctempl::dev(doc, k, s); };
  auto ds = [&](int32_t k) { return ctempl::dev(doc, k, spaced); };
  return params{static_cast<int32_t>(ds(matrix_row_spacing)),
                static_cast<int32_t>(ds(matrix_column_spacing)),
                round_to_int(d(matrix_line_h_overhang)),
                round_to_int(d(matrix_line_v_overhang)),
                std::max(1, round_to_int(d(matrix_line_thickness))),
                round_to_int(d(matrix_min_line_gap)),
                doc.to_device(s)};
}

struct grid {
  int32_t rows = 0;
  int32_t cols = 0;
  per<ceq*> column{};
  per<per<ceq*>> cell{};  // [column][row]
};

// The alignment mode of a column: its own, or the matrix's for a column
// without its record.
int32_t column_alignment(const ceq* column, int32_t matrix_align) {
  const auto* own = node_info_as<cinfo_multibox>(column);
  return own ? own->align : matrix_align;
}

void set_top(ceq* n, int32_t top) { n->box.offset(0, top - n->box.top); }

struct rule_end {
  ceq* glyph;
  int32_t from;
  int32_t to;
};

}  // namespace

void matrix_layout::run(ceqn& doc, ceq* node) {
  if (!node) return;
  if (!ctempl_matrix::has_full_grid(node)) {
    ctempl::finish_plain(node, 0);
    return;
  }
  auto& info = *static_cast<cinfo_matrix*>(node->info);
  grid g;
  g.rows = info.rows;
  g.cols = info.columns;
  {
    int32_t c = 0;
    for (ceq* col = node->child; col; col = col->next, ++c) {
      g.column[c] = col;
      int32_t r = 0;
      for (ceq* cell = col->child; cell; cell = cell->next, ++r) g.cell[c][r] = cell;
    }
  }
  const params p = params_of(doc, node);
  ctempl::measure_font(doc, node, 0);
  const int32_t font_height = node->font.ascent + node->font.descent;

  // Cells aligned inside their column; the deepest baseline of each row.
  per<int32_t> row_base{};
  for (int32_t c = 0; c < g.cols; ++c) {
    // Each column keeps its own cell alignment (an array's "lcr", an aligned
    // pair's right and left); the matrix's alignment is what new columns take.
    ceq* col = g.column[c];
    multibox_line_aligner::align(doc, col, column_alignment(col, info.column_align));
    for (int32_t r = 0; r < g.rows; ++r) row_base[r] = std::max(row_base[r], g.cell[c][r]->baseline);
  }
  // Row heights and ink bottoms with every cell dropped onto the row's
  // baseline; the widest cell edge.
  per<int32_t> height{}, ink{};
  int32_t widest = 0;
  for (int32_t r = 0; r < g.rows; ++r) {
    height[r] = ink[r] = INT_MIN;
    for (int32_t c = 0; c < g.cols; ++c) {
      const ceq* cell = g.cell[c][r];
      const int32_t d = row_base[r] - cell->baseline;
      height[r] = std::max(height[r], cell->box.height() + d);
      ink[r] = std::max(ink[r], cell->extent.bottom + d);
      widest = std::max(widest, cell->box.right);
    }
  }
  // Row tops: baselines row_gap apart, and a row taller than the font
  // keeps min_gap below its ink.
  per<int32_t> y{};
  for (int32_t r = 1; r < g.rows; ++r) {
    const int32_t y1 = y[r - 1] + row_base[r - 1] - row_base[r] + p.row_gap;
    const int32_t y2 = y[r - 1] + (height[r - 1] > font_height ? ink[r - 1] : height[r - 1]) + p.min_gap;
    y[r] = std::max(y1, y2);
  }
  const int32_t row_align = info.column_value;
  if (row_align >= 0 && row_align <= 2) {
    for (int32_t c = 0; c < g.cols; ++c) {
      for (int32_t r = 0; r < g.rows; ++r) {
        ceq* cell = g.cell[c][r];
        if (row_align == 0) set_top(cell, y[r] + row_base[r] - cell->baseline);
        if (row_align == 1) set_top(cell, y[r]);
        if (row_align == 2) set_top(cell, y[r] + ink[r] - cell->extent.bottom);
      }
      update_box_from_children(g.column[c]);
      update_extent_from_children(g.column[c]);
    }
  }
  // Columns side by side, col_gap apart ("Same width": each as wide as the widest cell).
  int32_t x = 0;
  for (int32_t c = 0; c < g.cols; ++c) {
    ctempl::move(g.column[c], x, 0);
    x += (info.flag_1 ? widest : g.column[c]->box.width()) + p.col_gap;
  }
  // Spans of rows and columns for the rules.
  per<int32_t> top{}, bottom{}, left{}, right{};
  for (int32_t r = 0; r < g.rows; ++r) {
    top[r] = INT_MAX;
    bottom[r] = INT_MIN;
    for (int32_t c = 0; c < g.cols; ++c) {
      top[r] = std::min(top[r], g.column[c]->box.top + g.cell[c][r]->box.top);
      bottom[r] = std::max(bottom[r], g.column[c]->box.top + g.cell[c][r]->box.bottom);
    }
  }
  for (int32_t c = 0; c < g.cols; ++c) {
    left[c] = g.column[c]->box.left;
    right[c] = info.flag_1 ? left[c] + widest : g.column[c]->box.right;
  }
  const int32_t t = p.thickness;
  std::vector<ceq*> glyphs;
  int32_t x_min = 0;
  int32_t y_min = 0;
  // Row rule i: between row i's ink and row i + 1's top, from column `from`
  // to column `to`, ending half way into the gaps beside them.
  for (int32_t i = 0; i + 1 < g.rows && i < cinfo_matrix::max_lines; ++i) {
    const cmatrix_line& line = info.row_line[i];
    const int32_t f = line.from;
    const int32_t e = line.to;
    if (!line.glyph || f < 0 || f > e || e >= g.cols) continue;
    const int32_t x1 = f > 0 ? left[f] - (left[f] - right[f - 1]) / 2 : left[0] - p.h_over;
    const int32_t x2 = e < g.cols - 1 ? right[e] + (left[e + 1] - right[e]) / 2 - t : right[e] - t + p.h_over;
    line.glyph->box.set(x1, 0, x2, t);
    line.glyph->box.offset(0, (top[i] + ink[i] + top[i + 1] - t) / 2);
    line.glyph->value = t;
    x_min = std::min(x_min, x1);
    glyphs.push_back(line.glyph);
  }
  // Column rule i: centred in the gap after column i, from row `from` to row `to`.
  for (int32_t i = 0; i + 1 < g.cols && i < cinfo_matrix::max_lines; ++i) {
    const cmatrix_line& line = info.column_line[i];
    const int32_t f = line.from;
    const int32_t e = line.to;
    if (!line.glyph || f < 0 || f > e || e >= g.rows) continue;
    const int32_t y1 = f > 0 ? top[f] - (top[f] - bottom[f - 1]) / 2 : top[0] - p.v_over;
    const int32_t y2 = e < g.rows - 1 ? bottom[e] + (top[e + 1] - bottom[e]) / 2 - t : bottom[e] - t + p.v_over;
    line.glyph->box.set(0, y1, t, y2);
    line.glyph->box.offset((right[i] + left[i + 1] - t) / 2, 0);
    line.glyph->value = t;
    y_min = std::min(y_min, y1);
    glyphs.push_back(line.glyph);
  }
  // Nothing reaches left of or above the matrix's origin.
  if (x_min < 0 || y_min < 0) {
    for (int32_t c = 0; c < g.cols; ++c) ctempl::move(g.column[c], -x_min, -y_min);
    for (ceq* gl : glyphs) gl->box.offset(-x_min, -y_min);
  }
  for (ceq* gl : glyphs) {
    gl->extent.set(0, 0, gl->box.width(), gl->box.height());
    gl->flags = (gl->flags & ~static_cast<uint32_t>(ceq_flag_new | ceq_flag_needs_layout)) | ceq_flag_laid_out;
  }
  update_box_from_children(node);
  for (const ceq* gl : glyphs) {
    node->box.right = std::max(node->box.right, gl->box.right);
    node->box.bottom = std::max(node->box.bottom, gl->box.bottom);
  }
  node->extent = node->box;
  // Odd rows: on the middle row's baseline; even rows: the box's middle on
  // the font's axis.
  if (g.rows % 2 == 1) {
    const ceq* mid = g.cell[0][g.rows / 2];
    node->baseline = g.column[0]->box.top + mid->box.top + mid->baseline;
  } else {
    const float v = ctempl::number(doc, baseline_displacement);
    const auto a = static_cast<int32_t>(p.size_dev * (100.0f - v) / 100.0f);
    const auto de = static_cast<int32_t>(p.size_dev * v / 100.0f);
    node->baseline = (node->box.top + node->box.bottom) / 2 - (a + de) / 2 + a;
  }
}
