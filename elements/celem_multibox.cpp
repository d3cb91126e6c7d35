/*
 * Builds, reads and writes a node whose children are boxes, one for each line, and passes size
 * levels down to them. The two header numbers go into the node's cinfo_multibox. Reading hands
 * each line to celem_box and links the result at the end of the child list; writing leaves the
 * header and the lines to ceqn_export_mgr.
 */
#include "elements/celem_multibox.h"

#include <new>
#include <string>

#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/layout/tree_helpers.h"
#include "core/model/cinfo_multibox.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "elements/celem_box.h"

const celem_multibox celem_multibox::instance;

namespace {

// A header number; anything that is not a number reads as 0.
int32_t header_number(std::string_view text) {
  try {
    return parse_int(text);
  } catch (const vq_error& e) {
    // Only a malformed number is turned into 0; any other error goes on to the caller.
    if (e.code() == vq_err_malformed_number) return 0;
    throw;
  }
}


}  // namespace

ceq* celem_multibox::make_node(int32_t align, int32_t align_value) {
  ceq* node = ceq::create(ceq_kind_multibox, 0, 0);
  if (!node) throw_vq_error(vq_err_out_of_memory);
  auto* info = new (std::nothrow) cinfo_multibox;
  if (!info) {
    // No ceq_ptr holds the node yet, so it must be freed by hand before the throw.
    delete_node_tree(node);
    throw_vq_error(vq_err_out_of_memory);
  }
  info->align = align;
  info->align_value = align_value;
  node->info = info;
  return node;
}

void celem_multibox::set_size_level(ceq* node, int32_t level) const {
  if (!node) return;
  // The node takes the level first, then each line gets the same level through celem_box, which
  // handles the line's own content.
  node->reset_format(level);
  for (ceq* line = node->child; line; line = line->next) celem_box::instance.set_size_level(line, level);
}

ceq* celem_multibox::read_element(ceqn_import_mgr& reader, int32_t level) const {
  try {
    ceq_attrib attr;
    reader.read_attributes(attr, 0x862);
    ceqn_args args;
    if (reader.read_arguments('(', ')', args) < 2) throw_vq_error(vq_err_malformed_text);
    // Arguments beyond the second are ignored. The ceq_ptr owns the node from here on, because the
    // reads below can throw before release.
    ceq_ptr node(make_node(header_number(args[0]), header_number(args[1])));
    node->nudge = mypoint(attr.nudge_x, attr.nudge_y);
    bool has_level = (attr.present & ceq_flag_level) != 0;
    // A level in the attributes applies to this node alone: with 0 passed in and 2 in the text,
    // the node gets 2 while its lines are still read at 0. The flag records that the level was
    // given explicitly.
    node->level = has_level ? attr.level : level;
    node->set_flags(ceq_flag_level, has_level);
    reader.expect('{');
    std::string keyword;
    // The tail is carried through the loop, so that each new line is joined to the end and the
    // lines keep their order in the text.
    ceq* last_line = last_sibling(node->child);
    while (!reader.next_is('}')) {
      reader.read_keyword(keyword);
      if (keyword != "\\B") throw_vq_error(vq_err_malformed_text);
      ceq* line = celem_box::read_box(reader, 0, level);
      // A null box ends the loop early, but the closing brace is still expected after it.
      if (!line) break;
      reader.root_line_read(line);
      last_line = append_children(node.get(), last_line, line);
    }
    reader.expect('}');
    return node.release();
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
}

ceq* celem_multibox::write_native(ceqn& doc, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  ceqn_export_mgr::open_multibox(doc, out, node);
  ceqn_export_mgr::write_children(doc, out, node);
  // Only the closing brace is written here, so the opening one that read_element expects has to
  // come from open_multibox.
  native_put(out, '}');
  return node->next;
}
