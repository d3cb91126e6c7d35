/*
 * Supplies layout, text input and output, and node creation for templates made of one or two
 * script boxes. The constructor arguments kept in left_ and which_ steer placement, while a
 * cinfo_align on the node holds the alignment mode and shift. Reading and writing mirror each
 * other: values left out of the header stand for 0.
 */
#include "elements/templates/ctempl_script.h"

#include <new>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_lexer.h"
#include "core/native/native_write.h"
#include "elements/celem_box.h"

namespace {
constexpr int32_t k_shift_mode = 5;
}

void ctempl_script::layout(ceqn& doc, ceq* node) const {
  if (!node || !node->child) return;
  script_placement placement(doc, node, left_);
  if (which_ == script_placement::slots::both)
    placement.layout_pair();
  else
    placement.layout_single(which_);
}

ceq* ctempl_script::read_native(ceqn_import_mgr& reader, const ceqn_args& args,
                                int32_t level) const {
  // Entry 0 is the subtype; missing entries leave 0.
  const int32_t mode = args.size() > 1 ? parse_int(args[1]) : 0;
  // For "(16,5,30)" mode is 5 and value is 30; for "(16)" both are 0. Parsing comes before the
  // node is built, so a throw here leaves no tree to free.
  const int32_t value = args.size() > 2 ? parse_int(args[2]) : 0;
  ceq* node = ctempl::read_native(reader, args, level);
  if (!node) return nullptr;
  auto* info = new (std::nothrow) cinfo_align;
  if (!info) {
    // The children have already been read, so the whole tree is freed before the throw; nothing
    // else owns it yet.
    delete_node_tree(node);
    throw_vq_error(vq_err_out_of_memory);
  }
  info->mode = mode;
  info->align_value = value;
  node->info = info;
  return node;
}

ceq* ctempl_script::write_native(ceqn& doc, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  const auto* info = node_info_as<const cinfo_align>(node);
  const int32_t mode = info ? info->mode : 0;
  native_put(out, '(');
  native_put_int(out, node->subtype);
  if (mode != 0) {
    native_put(out, ',');
    native_put_int(out, mode);
  }
  // Mode 5 implies a non-null info, because a missing record gives mode 0. With another mode the
  // shift is not written, so it reads back as 0.
  if (mode == k_shift_mode) {
    native_put(out, ',');
    native_put_int(out, info->align_value);
  }
  native_put(out, "){");
  ceqn_export_mgr::write_children(doc, out, node);
  native_put(out, '}');
  // The next sibling is returned so that the caller can carry on along the row.
  return node->next;
}

ceq* ctempl_script::make(int32_t subtype, script_placement::slots which) {
  using slots = script_placement::slots;
  switch (which) {
    case slots::sub: return build(subtype, {celem_box::make_node(1, 1)}, true, 0);
    case slots::sup: return build(subtype, {celem_box::make_node(2, 1)}, true, 0);
    // The default case handles both scripts, subscript first, matching two_slots.
    default:
      return build(subtype, {celem_box::make_node(1, 1), celem_box::make_node(2, 1)}, true, 0);
  }
}
