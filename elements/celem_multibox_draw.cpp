// Drawing of a multi-line box: the rules under ruled lines, after the lines
// themselves are drawn. Device units; the node's box is in its parent's
// coordinates and each line's box in the node's.
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_multibox.h"
#include "core/services/display_color.h"
#include "core/services/metafile_state.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_multibox.h"
#include "elements/line_rule_indent.h"
#include "platform/dc/dc.h"
#include "platform/dc/dc_selection.h"

namespace {

bool is_script_level(int32_t level) {
  return level == 1 || level == 2 || level == 4 || level == 9 || level == 10;
}

vq_colorref color_of(const ceqn& doc, int32_t id) {
  color_unit_t c;
  return filter_display_color(doc.find_color(id, c) ? c.screen : 0);
}

int32_t trunc_to_int(float v) { return static_cast<int32_t>(v); }

}  // namespace

void celem_multibox::draw(vq::platform::dc& dc, ceqn_draw&, ceqn_editor& doc, ceq* node) const {
  if (!node || node->kind != ceq_kind_multibox || !node->child) return;
  const ceq* first = node->child;
  const float size = cunit::to_points(doc.get_size(first->level), doc.get_full_size());  // points
  const float overhang = doc.unit_to_device(doc.get_spacing(line_separator_overhang), size);
  float t = doc.unit_to_device(
      doc.get_spacing(is_script_level(first->level) ? fraction_subbar_thickness : fraction_bar_thickness),
      size);
  if (t <= 1) t = 1;
  const auto* info = node_info_as<const cinfo_multibox>(node);
  const vq_colorref own = color_of(doc, node->color);
  vq::platform::selected_brush brush(dc, vq::platform::solid_brush(own));
  vq::platform::selected_pen box_pen(dc, vq::platform::solid_pen(own, static_cast<int32_t>(t + 0.5f)));
  const myrect& b = node->box;
  for (const ceq* line = node->child; line && line->next; line = line->next) {
    if (!(line->flags & (ceq_flag_frame_4 | ceq_flag_frame_8))) continue;
    const ceq* next = line->next;
    const int32_t width = is_drawing_metafile(dc) ? trunc_to_int(t) : 0;
    vq::platform::selected_pen pen(dc, vq::platform::solid_pen(color_of(doc, line->color), width));
    // Indent: a line starting with marks rules from its first real item (in
    // the line's frame, as the exporters draw it); centred lines ignore marks.
    const int32_t q = info && info->align == 1 ? 0 : line_rule_indent(line);
    // Half way between the line's ink bottom and the next line's ink top.
    const int32_t ink_bottom = line->box.top + line->extent.bottom;
    const int32_t y = trunc_to_int(static_cast<float>(b.top + ink_bottom +
                                                      (next->box.top + next->extent.top - ink_bottom) / 2) -
                                   t * 0.5f);
    int32_t x0, x1;
    if (line->flags & ceq_flag_frame_4) {
      x0 = trunc_to_int(b.left + line->box.left + q - overhang);
      x1 = trunc_to_int(b.left + line->box.right + overhang);
    } else {
      x0 = trunc_to_int(b.left + q - overhang);
      x1 = trunc_to_int(b.right + overhang);
    }
    dc.move_to(x0, y);
    dc.line_to(x1, y);
  }
}
