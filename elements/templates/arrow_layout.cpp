#include "elements/templates/arrow_layout.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_glyph.h"
#include "glyphs/arrowhead_outline.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl.h"
#include "elements/templates/over_under_layout.h"

void place_vector_arrow(ceqn& doc, const deco_measures& m, ceq* base, ceq* arrow, int32_t min_width,
                        arrow_use use, overhang_half half) {
  int32_t head = m.r(arrow_head_overhang);
  int32_t tail = m.r(arrow_tail_overhang);
  const int32_t bw = base->box.width();
  const bool both = arrow->subtype == 31;
  if (both) {
    // Heads at both ends: the head overhang on each side, no tail.
    int32_t other = head;
    widen_overhangs(m, bw, head, other);
    tail = head;
  } else {
    widen_overhangs(m, bw, head, tail);
  }
  const int32_t natural = bw + tail + head;
  stretch_arrow_glyph(doc, arrow, min_width > natural ? min_width : natural, use);

  const int32_t aw = arrow->box.width();
  if (aw > bw)
    ctempl::move(base, (aw - bw) / 2, 0);
  else
    ctempl::move(arrow, (bw - aw) / 2, 0);

  if (head == tail || both) return;
  const int32_t k = half == overhang_half::rounded ? round_to_int((head - tail) * 0.5)
                                                   : (head - tail) / 2;
  switch (arrow_direction_of(arrow->subtype)) {
    case arrow_direction::right:
      if (arrow->box.left > base->box.left) {
        ctempl::move(arrow, k, 0);
      } else {
        ctempl::move(base, -k, 0);
        if (base->box.left < arrow->box.left) {
          const int32_t d = arrow->box.left - base->box.left;
          ctempl::move(arrow, d, 0);
          ctempl::move(base, d, 0);
        }
      }
      break;
    case arrow_direction::left:
      if (arrow->box.left > base->box.left) {
        ctempl::move(arrow, -k, 0);
        if (arrow->box.left < base->box.left) {
          const int32_t d = base->box.left - arrow->box.left;
          ctempl::move(arrow, d, 0);
          ctempl::move(base, d, 0);
        }
      } else {
        ctempl::move(base, k, 0);
      }
      break;
    default:
      break;
  }
}

long_arrow_head::long_arrow_head(const ceqn& doc, const deco_measures& m, const ceq* node)
    : first_y(0.0f), last_y(0.0f) {
  // k = level size / (level size in device units x head scale): the head's
  // design units to device units, independent of the zoom. A head without a
  // scale adds nothing rather than dividing by zero; its points are read
  // within the list it really holds.
  const arrowhead_outline head(doc.right_arrowhead);
  const float u = doc.unit_to_device(doc.get_size(node->get_size_level()), m.size_pt);
  const float d = doc.to_device(m.size_pt);
  if (head.design() < 1 || d <= 0.0f || head.count() < 1) return;
  const float k = u / (d * static_cast<float>(head.design()));
  first_y = static_cast<float>(head.point(0).y) * k;
  last_y = static_cast<float>(head.point(head.last()).y) * k;
}

int32_t long_arrow_baseline(const ceq* node, const ceq* arrow) {
  return ctempl::center_baseline(node, arrow->box.top, arrow->box.bottom);
}
