/*
 * Builds, reads, writes and checks matrix nodes, whose children are columns and whose
 * grandchildren are cells. The counts in cinfo_matrix are set before any column or rule is added,
 * since both are checked against them. Native text goes out as header, row rules, column rules and
 * columns, and the reader accepts rules and columns in any order. Partly built pieces stay in a
 * ceq_ptr until they are handed to their parent, so an early return or a throw does not leave them
 * in the tree.
 */
#include "elements/templates/ctempl_matrix.h"

#include <new>
#include <string>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_matrix.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_lexer.h"
#include "core/native/native_write.h"
#include "elements/celem_box.h"
#include "elements/celem_rowbox.h"
#include "elements/templates/matrix_dialog_settings.h"
#include "elements/templates/matrix_layout.h"
#include "elements/templates/matrix_lines.h"

namespace {

constexpr ctempl_desc k_desc{ceq_subtype_matrix, compound, compound, template_header::bare, {}};

// Applied to rows and columns before either count drives a loop or is stored, so a node made here
// has at least one cell and at most 32 x 32.
bool in_grid_range(int32_t n) { return n >= 1 && n <= ctempl_matrix::max_cells; }

cinfo_matrix* matrix_info(const ceq* node) {
  return node_info_as<cinfo_matrix>(node);
}

bool is_cell(const ceq* n) { return n->kind == ceq_kind_box || n->kind == ceq_kind_multibox; }

// The first child has no sibling to be appended to, so it is set as the parent's child list
// instead.
void append_child(ceq* parent, ceq* child) {
  if (parent->child)
    append_siblings(parent->child, child);
  else
    set_children(parent, child);
}

// "\HL(glyph subtype,index,from,to[,colour])" or the same after "\VL".
void read_rule(ceqn_import_mgr& reader, ceq* matrix, cinfo_matrix& info, bool row_rule,
               int32_t level) {
  ceqn_args args;
  reader.read_arguments('(', ')', args);
  if (args.size() < 4) throw_vq_error(vq_err_malformed_text);
  parse_int(args[0]);  // the written glyph subtype; the keyword decides the glyph
  const int32_t index = parse_int(args[1]);
  int32_t from = parse_int(args[2]);
  int32_t to = parse_int(args[3]);
  const int32_t color = args.size() > 4 ? parse_int(args[4]) : 0;
  // Records are written for every row (column) of the grid; a span is
  // ordered and limited to the grid, one starting outside it is refused.
  const int32_t records = row_rule ? info.rows : info.columns;
  // A row rule runs across columns and a column rule down rows. In a grid of 3 rows and 4 columns,
  // "\HL" takes an index from 0 to 2 and a span measured against 4, "\VL" an index from 0 to 3 and
  // a span measured against 3.
  const int32_t span = row_rule ? info.columns : info.rows;
  if (index < 0 || index >= records || !matrix_lines::normalize_span(from, to, span))
    throw_vq_error(vq_err_malformed_text);

  const int32_t subtype = row_rule ? matrix_lines::horizontal_glyph : matrix_lines::vertical_glyph;
  ceq_ptr glyph;
  // A registered glyph element reads its own native form, which consumes what follows the
  // arguments. Without one the glyph is made directly and has to be given the level by hand.
  if (const ceqn_element* e = get_variable_element(subtype)) {
    glyph.reset(e->read_native(reader, args, level));
  } else {
    glyph.reset(matrix_lines::make_glyph(subtype));
    if (glyph) glyph->level = level;
  }
  if (!glyph) throw_vq_error(vq_err_out_of_memory);
  glyph->color = color;
  // The glyph is released only here, after the checks and the colour, because store() takes it
  // over.
  matrix_lines::store(matrix, info, row_rule, index, from, to, glyph.release());
}

// "\R": one column of exactly `rows` cells.
void read_column(ceqn_import_mgr& reader, ceq* matrix, const cinfo_matrix& info, int32_t level,
                 int32_t& columns_read) {
  // The column is held apart from the matrix until its cells have been counted, so a bad column is
  // never attached.
  ceq_ptr column(celem_rowbox::instance.read_element(reader, level));
  // Surplus columns are refused as they arrive; too few can be noticed only once the body has
  // ended, in read_native.
  if (!column || ++columns_read > info.columns) throw_vq_error(vq_err_malformed_text);
  int32_t cells = 0;
  for (const ceq* c = column->child; c; c = c->next, ++cells)
    if (!is_cell(c)) throw_vq_error(vq_err_malformed_text);
  if (cells != info.rows) throw_vq_error(vq_err_malformed_text);
  append_child(matrix, column.release());
}

void write_rules(mystring& out, const cinfo_matrix& info, bool row_rule) {
  // The cap keeps i within max_lines whatever row or column count the info holds.
  const int32_t records = std::min(row_rule ? info.rows : info.columns, cinfo_matrix::max_lines);
  for (int32_t i = 0; i < records; ++i) {
    const cmatrix_line& line = row_rule ? info.row_line[i] : info.column_line[i];
    if (!line.glyph) continue;
    native_put(out, row_rule ? "\\HL(" : "\\VL(");
    native_put_int(out, line.glyph->subtype);
    for (int32_t n : {i, line.from, line.to}) {
      native_put(out, ',');
      native_put_int(out, n);
    }
    // Colour 0 is left out because read_rule takes a missing fifth argument as 0, so both forms
    // read back alike.
    if (line.glyph->color != 0) {
      native_put(out, ',');
      native_put_int(out, line.glyph->color);
    }
    native_put(out, ')');
  }
}

}  // namespace

const ctempl_matrix ctempl_matrix::instance;

ctempl_matrix::ctempl_matrix() : ctempl(k_desc) {}

// Null if the node, its first column or that column's first cell is missing.
ceq* ctempl_matrix::principal_box(ceq* node) const {
  return node && node->child ? node->child->child : nullptr;
}

void ctempl_matrix::layout(ceqn& doc, ceq* node) const { matrix_layout::run(doc, node); }

void ctempl_matrix::set_size_level(ceq* node, int32_t level) const {
  if (!node) return;
  for (ceq* column = node->child; column; column = column->next) {
    // Columns are only containers and are reset directly, whereas a cell goes through its element
    // so that the level can reach its contents.
    column->reset_format(level);
    for (ceq* cell = column->child; cell; cell = cell->next)
      if (const ceqn_element* e = get_node_element(cell)) e->set_size_level(cell, level);
  }
}

ceq* ctempl_matrix::read_native(ceqn_import_mgr& reader, const ceqn_args& args,
                                int32_t level) const {
  // args[0] is the subtype, so five arguments are the least that supply both counts and both
  // alignment numbers.
  if (args.size() < 5) {
    // No matrix; its body is passed over so reading stays in step.
    reader.skip_group('{', '}');
    return nullptr;
  }
  const int32_t rows = parse_int(args[1]);
  const int32_t columns = parse_int(args[2]);
  const int32_t column_value = parse_int(args[3]);
  const int32_t column_align = parse_int(args[4]);
  const int32_t options = args.size() > 5 ? parse_int(args[5]) : 0;
  if (!in_grid_range(rows) || !in_grid_range(columns)) throw_vq_error(vq_err_malformed_text);

  reader.expect('{');
  ceq_ptr node(ceq::create(ceq_kind_template, ceq_subtype_matrix, 0));
  auto* info = node ? new (std::nothrow) cinfo_matrix : nullptr;
  if (!info) throw_vq_error(vq_err_out_of_memory);
  node->info = info;
  node->level = level;
  info->rows = rows;
  info->columns = columns;
  info->column_value = column_value;
  info->column_align = column_align;
  // Option value = 2 x flag_1 + flag_2; anything else sets neither.
  info->flag_1 = options == 2 || options == 3;
  info->flag_2 = options == 1 || options == 3;

  int32_t columns_read = 0;
  // A closing brace is the only way out of the loop without an error; any keyword but the three
  // known ones ends the reading.
  while (!reader.next_is('}')) {
    std::string keyword;
    reader.read_keyword(keyword);
    if (keyword == "\\HL" || keyword == "\\VL")
      read_rule(reader, node.get(), *info, keyword == "\\HL", level);
    else if (keyword == "\\R")
      read_column(reader, node.get(), *info, level, columns_read);
    else
      throw_vq_error(vq_err_malformed_text);
  }
  reader.expect('}');
  if (columns_read != columns) throw_vq_error(vq_err_malformed_text);
  return node.release();
}

ceq* ctempl_matrix::write_native(ceqn& doc, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  const cinfo_matrix* info = matrix_info(node);
  // A node without matrix info has no counts to write, so it falls back to the generic bare
  // template form.
  if (!info) return template_native::write(doc, out, node, template_header::bare);
  native_put(out, '(');
  native_put_int(out, node->subtype);
  for (int32_t n : {info->rows, info->columns, info->column_value, info->column_align}) {
    native_put(out, ',');
    native_put_int(out, n);
  }
  // Yields 0 to 3: flag_1 alone gives 2, flag_2 alone 1, both 3. Zero is omitted, as the reader
  // assumes it for a missing sixth argument.
  const int32_t options = 2 * (info->flag_1 ? 1 : 0) + (info->flag_2 ? 1 : 0);
  if (options > 0) {
    native_put(out, ',');
    native_put_int(out, options);
  }
  native_put(out, "){");
  write_rules(out, *info, true);
  write_rules(out, *info, false);
  ceqn_export_mgr::write_children(doc, out, node);
  native_put(out, '}');
  // Returning the next sibling lets the caller carry on along the list after this node.
  return node->next;
}

ceq* ctempl_matrix::make_node(int32_t columns, int32_t rows, int32_t column_align,
                              int32_t column_value) {
  if (!in_grid_range(rows) || !in_grid_range(columns)) return nullptr;
  ceq_ptr node(ceq::create(ceq_kind_template, ceq_subtype_matrix, 0));
  auto* info = node ? new (std::nothrow) cinfo_matrix : nullptr;
  if (!info) return nullptr;
  node->info = info;
  info->rows = rows;
  info->columns = columns;
  info->column_align = column_align;
  info->column_value = column_value;
  // The outer loop runs over columns to match the storage order: 2 columns and 3 rows give two row
  // boxes of three cells each. A column joins the node only when it is full.
  for (int32_t c = 0; c < columns; ++c) {
    ceq_ptr column(celem_rowbox::make_node(column_align, column_value));
    if (!column) return nullptr;
    for (int32_t r = 0; r < rows; ++r) {
      ceq* cell = celem_box::make_node(0, 0);
      if (!cell) return nullptr;
      append_child(column.get(), cell);
    }
    append_child(node.get(), column.release());
  }
  return node.release();
}

ceq* ctempl_matrix::make_from_dialog(const matrix_dialog_settings& s) {
  ceq_ptr node(make_node(s.columns, s.rows, s.column_align, s.column_value));
  if (!node) return nullptr;
  auto* info = matrix_info(node.get());
  info->flag_1 = s.flag_1 ? 1 : 0;
  info->flag_2 = s.flag_2 ? 1 : 0;
  for (bool row_rule : {true, false}) {
    const matrix_dialog_rule* rules = row_rule ? s.row_rules : s.column_rules;
    const int32_t records = row_rule ? s.rows : s.columns;
    const int32_t span = row_rule ? s.columns : s.rows;
    for (int32_t i = 0; i < records; ++i) {
      // Local copies are needed since normalize_span may reorder and trim both ends, while the
      // settings are const.
      int32_t from = rules[i].from;
      int32_t to = rules[i].to;
      // A rule that is switched off or cannot be fitted is skipped and the matrix is still made;
      // only a failed glyph gives up the whole node.
      if (!rules[i].present || !matrix_lines::normalize_span(from, to, span)) continue;
      ceq* glyph = matrix_lines::make_glyph(row_rule ? matrix_lines::horizontal_glyph
                                                     : matrix_lines::vertical_glyph);
      if (!glyph) return nullptr;
      matrix_lines::store(node.get(), *info, row_rule, i, from, to, glyph);
    }
  }
  return node.release();
}

// Compares the actual tree with the stored counts. For 2 rows and 3 columns it wants exactly three
// row boxes of exactly two cells, so missing, surplus or foreign children all give false.
bool ctempl_matrix::has_full_grid(const ceq* node) {
  const cinfo_matrix* info = matrix_info(node);
  if (!info || !in_grid_range(info->rows) || !in_grid_range(info->columns)) return false;
  int32_t columns = 0;
  for (const ceq* column = node->child; column; column = column->next, ++columns) {
    if (column->kind != ceq_kind_rowbox) return false;
    int32_t cells = 0;
    for (const ceq* cell = column->child; cell; cell = cell->next, ++cells)
      if (!is_cell(cell)) return false;
    if (cells != info->rows) return false;
  }
  return columns == info->columns;
}
