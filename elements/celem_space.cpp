/*
 * Measures, reads, writes and draws explicit spaces, whose subtype is the space type. The type
 * picks the width in layout, the number written to the text and the shape of the screen mark.
 * Reading and writing share the level flag: it is set only for a level given in the block, and the
 * writer puts out a block when it finds the flag or a nudge.
 */
#include "elements/celem_space.h"

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_editor.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"

const celem_space celem_space::instance;

ceq* celem_space::make_node(int32_t type) { return ceq::create(ceq_kind_space, type, 0); }

void celem_space::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  // Half the ascent part of the parent's font size, at least one point high.
  const element_measures m = element_measures::of_parent(doc, n);
  // With a size of 40 and displacement 25, the ascent part is 30 and the height 15.
  const int32_t a = round_to_int(m.dev * (100.0f - m.displacement) / 100.0f);
  const int32_t half = a / 2;
  const float height = m.one_point < static_cast<float>(half) ? static_cast<float>(half) : m.one_point;
  const auto h = static_cast<int32_t>(height);
  int32_t width;
  if (n->subtype == 0) {
    width = static_cast<int32_t>(m.one_point);
  } else if (is_negative_type(n->subtype) && !n->prev) {
    width = 0;  // a negative space at the start of a row takes no room
  } else {
    width = round_to_int(doc.space_width(n->subtype, doc.get_node_font_size_device(n)));
  }
  n->box.set(0, 0, width, h);
  n->extent = n->box;
  // The baseline is the bottom edge, so the whole height stands above it.
  n->baseline = n->box.bottom;
}

ceq* celem_space::read_element(ceqn_import_mgr& reader, int32_t level) const {
  reader.skip_blanks();
  ceq_attrib a;
  reader.read_attributes(a, ceq_flag_level);
  int32_t type = 0;
  try {
    reader.read_int_arguments(&type, 1);
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
  // The argument list has been consumed by now, so a type such as 40 is dropped without an error.
  if (type < 0 || type > max_type) return nullptr;
  ceq* n = make_node(type);
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->nudge.set(a.nudge_x, a.nudge_y);
  const bool explicit_level = (a.present & ceq_flag_level) != 0;
  n->level = explicit_level ? a.level : level;
  n->set_flags(ceq_flag_level, explicit_level);
  return n;
}

ceq* celem_space::write_native(ceqn& doc, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  native_put(out, "\\SP");
  // A space is as wide as its own level makes it: an explicit level, and a
  // nudge, travel in the block (a colour alone is not read back).
  if ((n->flags & ceq_flag_level) || n->nudge.x != 0 || n->nudge.y != 0)
    ceqn_export_mgr::write_attributes(doc, out, n, ceq_flag_level);
  native_put(out, '(');
  native_put_uint(out, static_cast<uint32_t>(n->subtype));
  native_put(out, ')');
  return n->next;
}

void celem_space::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  // The marks are an editing aid: without screen_marks a space leaves only its room.
  if (!n || !doc.screen_marks) return;
  const auto [l, t, r, b] = mark_rect_of(n);
  // Integer division makes the tick grow in whole steps: zoom 150 gives 2, zoom 250 gives 4, and
  // below 100 it is 0.
  const int32_t m = (doc.zoom / 100) * 2;
  if (is_negative_type(n->subtype)) {
    vq::platform::selected_pen pen(d, vq::platform::solid_pen(k_mark_red));
    stroke(d, {{l - 1, b - m}, {l - 1, b - 1}, {r - 1, b - 1}});
    stroke(d, {{r, b - m}, {r, b - 2}, {l - 1, b - 2}});
    return;
  }
  vq::platform::selected_pen pen(d, vq::platform::solid_pen(k_mark_grey));
  // The marker space shows as a wedge, two strokes from the middle down to the bottom corners;
  // other grey marks are trays open at the top.
  if (n->subtype == 0) {
    stroke(d, {{(l + r) / 2, b - m}, {l, b - 1}});
    stroke(d, {{(l + r) / 2, b - m}, {r, b - 1}});
  } else {
    stroke(d, {{l, b - m}, {l, b - 1}, {r - 1, b - 1}});
    stroke(d, {{r - 1, b - m}, {r - 1, b}});
  }
}
