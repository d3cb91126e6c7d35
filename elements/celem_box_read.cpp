// Reading a box from the native text, after its "\B" token.
#include <optional>
#include <string>

#include "core/base/vq_error.h"
#include "core/layout/auto_styles.h"
#include "core/layout/tree_helpers.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_box.h"
#include "core/native/ceqn_import_mgr.h"
#include "elements/celem_box.h"

namespace {

constexpr uint32_t k_box_attributes = 0x7C0802;

// A line-spacing element ("\LS") of index 1 or 2 sets the box's spacing
// before or after its line; the element itself is not kept.
void take_line_spacing(ceq* box, ceq* element) {
  auto* info = node_info_as<cinfo_box>(box);
  if (info && (element->subtype == 1 || element->subtype == 2)) {
    cunit& target = element->subtype == 1 ? info->line_spacing_1 : info->line_spacing_2;
    target = cunit(element->spacing_class, element->spacing_value);
  }
  delete_node_tree(element);
}

}  // namespace

ceq* celem_box::read_box(ceqn_import_mgr& reader, int32_t subtype, int32_t level) {
  reader.skip_blanks();
  ceq_attrib attr;
  reader.read_attributes(attr, k_box_attributes);
  ceq* box = make_node(subtype, level);
  if (!box) throw_vq_error(vq_err_out_of_memory);
  try {
    box->nudge.set(attr.nudge_x, attr.nudge_y);
    box->level = (attr.present & ceq_flag_level) ? attr.level : level;
    if (attr.present & ceq_flag_color) box->color = attr.color;
    box->frame_color =
        ((attr.present & ceq_flag_frame_color) && attr.frame_color > 1) ? attr.frame_color : 0;
    box->flags |= attr.present & k_box_attributes;
    reader.expect('{');
    // The closing brace is tested before every element, so an element that
    // makes no node never swallows it.
    ceq* element = nullptr;
    ceq* tail = last_sibling(box->child);  // the last child so far: appending stays linear
    // The root row of a whole text is styled as it is read.
    std::optional<row_auto_styler> styler;
    if (reader.reads_root_row()) styler.emplace();
    ceqn_import_mgr::row_scope row(reader, box, styler ? &*styler : nullptr);
    for (row.next_child(tail); reader.read_next_element(level, element); row.next_child(tail)) {
      if (!element) continue;
      bool styled = false;
      if (element->kind == ceq_kind_linespace) {
        take_line_spacing(box, element);
        continue;
      }
      if (ceq* last = reader.row_run_last(element, styled)) {
        // A run made in place is linked already.
        tail = last;
      } else {
        tail = append_children(box, tail, element);
      }
      if (styler && !styled) {
        for (ceq* n = element; n; n = n->next) styler->add(n);
      }
    }
    if (styler) {
      styler->finish();
      reader.root_row_styled();
    }
  } catch (const vq_error& e) {
    unlink_node(box);
    delete_node_tree(box);
    rethrow_number_as_text(e);
  }
  return box;
}
