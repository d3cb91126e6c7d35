/*
 * Turns a group into a matrix node in place, keeping the node itself so that links to it stay
 * valid. The size is checked and the column boxes and matrix info are made first, so a null result
 * leaves the group as it was. Only then are the rows cut at their alignment marks, and the cells
 * moved into the columns that become the group's children. A separate function strips the marks
 * from a multi-line box.
 */
#include "import/tex/tex_matrix.h"

#include <cstdint>
#include <new>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "elements/celem_box.h"
#include "elements/celem_rowbox.h"
#include "import/tex/tex_nodes.h"

namespace {

int32_t count_marks(const ceq* line) {
  int32_t n = 0;
  for (const ceq* c = line ? line->child : nullptr; c; c = c->next) n += tex_is_align_mark(c);
  return n;
}

// The rows of the group: the box itself, or each line of a multi-line box.
std::vector<ceq*> rows_of(ceq* group) {
  std::vector<ceq*> rows;
  if (tex_is_box(group)) {
    rows.push_back(group);
  } else {
    for (ceq* line = group->child; line; line = line->next) rows.push_back(line);
  }
  return rows;
}

// The row's cells: the runs between its alignment marks (the marks deleted).
std::vector<ceq*> cut_cells(ceq* row) {
  std::vector<ceq*> cells(1, nullptr);
  ceq* n = row->child;
  // The row lets go of its items first, so that deleting the old lines later does not take the
  // cells along.
  row->child = nullptr;
  while (n) {
    ceq* next = n->next;
    n->prev = n->next = nullptr;
    n->parent = nullptr;
    if (tex_is_align_mark(n)) {
      delete_node_tree(n);
      cells.push_back(nullptr);
    } else {
      cells.back() = tex_join(cells.back(), n);
    }
    n = next;
  }
  return cells;
}

}  // namespace

ceq* tex_build_matrix(ceq* group) {
  if (!tex_is_box(group) && !tex_is_multibox(group)) return nullptr;
  const std::vector<ceq*> rows = rows_of(group);
  int32_t columns = 0;
  for (ceq* row : rows) columns = std::max(columns, 1 + count_marks(row));
  const auto row_count = static_cast<int32_t>(rows.size());
  // A lone box needs at least one mark to count as a matrix, while a multi-line box may have a
  // single column. Both sizes must stay below the limit.
  if ((tex_is_box(group) && columns < 2) || row_count < 1 || row_count >= tex_matrix_limit ||
      columns >= tex_matrix_limit)
    return nullptr;

  // Cells are centred and rows share their baselines unless the group says otherwise.
  int32_t horizontal = 1;
  int32_t vertical = 0;
  auto* group_info = tex_is_multibox(group) && group->info && group->info->is_a(cinfo_multibox::class_name)
                         ? static_cast<cinfo_multibox*>(group->info)
                         : nullptr;
  if (group_info && (group->flags & tex_flag_aligned)) {
    horizontal = group_info->align;
    vertical = group_info->align_value;
  }

  auto* info = new (std::nothrow) cinfo_matrix;
  std::vector<ceq*> columns_made;
  for (int32_t c = 0; info && c < columns; ++c) {
    ceq* column = celem_rowbox::make_node(horizontal, vertical);
    if (!column) break;
    columns_made.push_back(column);
  }
  if (!info || static_cast<int32_t>(columns_made.size()) < columns) {
    delete info;
    for (ceq* c : columns_made) delete_node_tree(c);
    return nullptr;
  }

  // Cells, row by row; each lands in its column's next box.
  for (ceq* row : rows) {
    std::vector<ceq*> cells = cut_cells(row);
    // Short rows are padded, and a null cell becomes an empty box below. Cells are appended to
    // their columns, so a skipped one would move later rows up.
    cells.resize(static_cast<size_t>(columns), nullptr);
    for (int32_t c = 0; c < columns; ++c) {
      ceq* cell = tex_line_box(cells[c]);
      if (!cell) cell = celem_box::make_node(0, 0);
      if (!cell) continue;  // out of memory: the cell stays empty
      if (columns_made[c]->child)
        tex_join(columns_made[c]->child, cell);
      else
        tex_set_content(columns_made[c], cell);
    }
  }
  // The group node becomes the matrix; its old lines go.
  tex_delete_list(group->child);
  group->child = nullptr;
  // The alignment values were copied out of this info above, so it can go now.
  delete group->info;
  info->rows = row_count;
  info->columns = columns;
  info->column_align = horizontal;
  info->column_value = vertical;
  group->info = info;
  group->kind = ceq_kind_template;
  group->subtype = ceq_subtype_matrix;
  group->value = 0;
  ceq* list = nullptr;
  // The children are the columns from left to right, each holding its cells from top to bottom.
  for (ceq* column : columns_made) list = tex_join(list, column);
  tex_set_content(group, list);
  return group;
}

// Looks only at the direct items of each line; marks nested deeper stay, and a node of another
// kind is left alone.
void tex_remove_align_marks(ceq* node) {
  if (!tex_is_multibox(node)) return;
  for (ceq* line = node->child; line; line = line->next) {
    for (ceq* c = line->child; c;) {
      ceq* next = c->next;
      if (tex_is_align_mark(c)) {
        unlink_node(c);
        delete_node_tree(c);
      }
      c = next;
    }
  }
}
