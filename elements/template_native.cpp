/*
 * Converts the body of a template between its node and native text. read creates the node, takes
 * the align value from the header numbers and then reads one child per slot, in slot order. write
 * puts out the matching header form, so both must be given the same template_header. The text
 * names no slots: the position of a child alone tells which slot it fills.
 */
#include "elements/template_native.h"

#include <new>
#include <string>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "elements/celem_accent.h"
#include "elements/celem_box.h"

namespace {

int32_t slot_level(template_slot_level rule, int32_t level) {
  switch (rule) {
    case template_slot_level::script: return next_script_level(level);
    case template_slot_level::op: return operator_level_for(level);
    default: return level;
  }
}

bool keeps_info(template_header h) { return h != template_header::bare; }

int32_t align_of(const ceqn_args& args, template_header header) {
  switch (header) {
    case template_header::opt:
      return args.size() == 2 ? parse_int(args[1]) : 0;
    case template_header::code:
      if (args.size() < 2) throw_vq_error(vq_err_malformed_text);
      parse_int(args[0]);  // must be a number; its value is the subtype
      return parse_int(args[1]);
    case template_header::operand_code:
      return args.size() >= 2 ? parse_int(args[1]) : 0;
    default:
      return 0;
  }
}

// Consumes the keyword before looking at the slot kind, so one that does not fit cannot be tried
// again and ends in the throw at the bottom. A null integral, large-operator or wide-symbol
// element ends there too.
ceq* read_slot(ceqn_import_mgr& reader, const template_slot& slot, int32_t level) {
  std::string keyword;
  reader.read_keyword(keyword);
  switch (slot.kind) {
    case template_slot_kind::box:
      // The slot's box subtype applies here alone; a multibox is read with just the level.
      if (keyword == "\\B") return celem_box::read_box(reader, slot.box_subtype, level);
      if (keyword == "\\M") return get_kind_element(ceq_kind_multibox)->read_element(reader, level);
      break;
    case template_slot_kind::integral:
      if (keyword == "\\I") {
        const ceqn_element* integral = get_kind_element(ceq_kind_integral);
        if (integral) return integral->read_element(reader, level);
        break;
      }
      [[fallthrough]];
    case template_slot_kind::glyph:
      if (keyword == "\\V") return reader.read_variable(level);
      break;
    case template_slot_kind::largeop:
      if (keyword == "\\L") {
        const ceqn_element* op = get_kind_element(ceq_kind_largeop);
        if (op) return op->read_element(reader, level);
      }
      break;
    case template_slot_kind::accent:
      if (keyword == "\\A") return celem_accent::read_header(reader, level);
      break;
    case template_slot_kind::widesymbol:
      if (keyword == "\\VS") {
        const ceqn_element* wide = get_kind_element(ceq_kind_widesymbol);
        if (wide) return wide->read_element(reader, level);
      }
      break;
  }
  throw_vq_error(vq_err_malformed_text);
}

}  // namespace

ceq* template_native::read(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level,
                           int32_t subtype, template_header header,
                           std::span<const template_slot> slots) {
  try {
    reader.expect('{');
    // Held by ceq_ptr, so a throw from a later slot frees the node with the children attached so
    // far.
    ceq_ptr node(ceq::create(ceq_kind_template, subtype, 0));
    if (!node) throw_vq_error(vq_err_out_of_memory);
    node->level = level;
    if (keeps_info(header)) {
      auto* info = new (std::nothrow) cinfo_align;
      if (!info) throw_vq_error(vq_err_out_of_memory);
      node->info = info;
      info->align = align_of(args, header);
    }
    for (const template_slot& slot : slots) {
      // The level is worked out for each slot from the template's own level, not from the slot
      // before.
      ceq* child = read_slot(reader, slot, slot_level(slot.level, level));
      // Every slot must hold its element: layouts rely on the full set.
      if (!child) throw_vq_error(vq_err_malformed_text);
      // The first child starts the list and later ones go to its end, which keeps the slot order.
      if (node->child)
        append_siblings(node->child, child);
      else
        set_children(node.get(), child);
    }
    reader.expect('}');
    return node.release();
  } catch (const vq_error& e) {
    // Unwinding has already freed the node here. Exceptions of other types pass through unchanged.
    rethrow_number_as_text(e);
  }
}

ceq* template_native::write(ceqn& doc, mystring& out, ceq* node, template_header header) {
  if (!node) return nullptr;
  const auto* info = node_info_as<const cinfo_align>(node);
  native_put(out, '(');
  native_put_int(out, node->subtype);
  // For subtype 3 and align 0, opt writes "(3){" and code writes "(3,0){"; with align 2 both write
  // "(3,2){". Leaving out the 0 loses nothing, as align_of reads a single number under opt as 0.
  bool with_align = header == template_header::code || header == template_header::operand_code ||
                    (header == template_header::opt && info && info->align != 0);
  if (with_align) {
    native_put(out, ',');
    // A node without the record writes 0, so the header still has the two numbers that code
    // requires on reading.
    native_put_int(out, info ? info->align : 0);
  }
  native_put(out, "){");
  ceqn_export_mgr::write_children(doc, out, node);
  native_put(out, '}');
  return node->next;
}
