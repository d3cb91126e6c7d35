// Row box: factory, reading and writing.
#include "elements/celem_rowbox.h"

#include <new>
#include <string>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_multibox.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "elements/celem_box.h"

const celem_rowbox celem_rowbox::instance;

namespace {

// Field mask of a row's attribute block: level, size, face, colour, frame value.
constexpr uint32_t k_row_attributes = 0x400862;

// A row value; a malformed number falls back to the given value.
int32_t row_value(std::string_view text, int32_t fallback) {
  // Only a malformed number is forgiven; other errors go on to the caller. No node exists yet when
  // this is called, so nothing needs freeing.
  try {
    return parse_int(text);
  } catch (const vq_error& e) {
    if (e.code() != vq_err_malformed_number) throw;
    return fallback;
  }
}

// Reads one cell by its keyword. Multi-line boxes go through the kind table; if it has no element
// for them, the text counts as malformed, as with an unknown keyword.
ceq* read_cell(ceqn_import_mgr& reader, int32_t level) {
  std::string keyword;
  reader.read_keyword(keyword);
  if (keyword == "\\B") return celem_box::read_box(reader, 0, level);
  if (keyword == "\\M") {
    if (const ceqn_element* multi = get_kind_element(ceq_kind_multibox)) {
      return multi->read_element(reader, level);
    }
  }
  throw_vq_error(vq_err_malformed_text);
}

}  // namespace

// The caller gets either a node complete with its info or null; a node whose info cannot be
// allocated is deleted here.
ceq* celem_rowbox::make_node(int32_t first, int32_t second) {
  ceq* node = ceq::create(ceq_kind_rowbox, 0, 0);
  if (!node) return nullptr;
  auto* info = new (std::nothrow) cinfo_multibox;
  if (!info) {
    delete node;
    return nullptr;
  }
  info->align = first;
  info->align_value = second;
  node->info = info;
  return node;
}

ceq* celem_rowbox::read_element(ceqn_import_mgr& reader, int32_t level) const {
  reader.skip_blanks();
  ceq_attrib attr;
  reader.read_attributes(attr, k_row_attributes);
  ceqn_args args;
  // Both values must be present, though each may be unreadable: the first then becomes 0 and the
  // second 1. Further arguments are ignored.
  if (reader.read_arguments('(', ')', args) < 2) throw_vq_error(vq_err_malformed_text);
  const int32_t first = row_value(args[0], 0);
  const int32_t second = row_value(args[1], 1);
  ceq* row = make_node(first, second);
  if (!row) throw_vq_error(vq_err_out_of_memory);
  // From here the row belongs to this function until it is returned, so a reading error has to
  // delete it with the cells already attached.
  try {
    row->nudge.set(attr.nudge_x, attr.nudge_y);
    // The flag records whether the level was given in the block or inherited from the caller.
    // Cells are read with the caller's level in both cases.
    if (attr.present & ceq_flag_level) {
      row->flags |= ceq_flag_level;
      row->level = attr.level;
    } else {
      row->flags &= ~static_cast<uint32_t>(ceq_flag_level);
      row->level = level;
    }
    reader.expect('{');
    while (true) {
      reader.skip_blanks();
      // The brace is only peeked at, since the expect after the loop consumes it. An empty "{}"
      // gives a row without children.
      if (reader.peek() == '}') break;
      ceq* cell = read_cell(reader, level);
      if (!cell) break;
      // The first cell is hung under the row; later ones join the end of its sibling chain.
      if (row->child) {
        append_siblings(row->child, cell);
      } else {
        set_children(row, cell);
      }
    }
    reader.expect('}');
  } catch (const vq_error& e) {
    // The tree is freed before the rethrow, which leaves the function.
    unlink_node(row);
    delete_node_tree(row);
    rethrow_number_as_text(e);
  }
  return row;
}

ceq* celem_rowbox::write_native(ceqn& doc, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  const auto* info = node_info_as<cinfo_multibox>(node);
  native_put(out, "\\R");
  ceqn_export_mgr::write_attributes(doc, out, node, k_row_attributes);
  native_put(out, '(');
  // Signed, as the reader takes them: a negative value must not come back 0.
  native_put_int(out, info ? info->align : 0);
  native_put(out, ',');
  native_put_int(out, info ? info->align_value : 0);
  native_put(out, ')');
  native_put(out, '{');
  ceqn_export_mgr::write_children(doc, out, node);
  native_put(out, '}');
  return node->next;
}
