/*
 * Builds, takes apart and measures templates whose first child is a content box and whose second
 * is an accent; make sets that order and children relies on it.
 */
#include "elements/templates/accent_template_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/model/ceq.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_accent.h"
#include "elements/celem_box.h"
#include "elements/templates/ctempl.h"

namespace accent_template_layout {

int32_t gap(const ceqn& doc, const ceq* node, int32_t k) {
  const auto g = static_cast<int32_t>(ctempl::dev(doc, k, ctempl::point_size(doc, node)));
  return std::clamp<int32_t>(g, std::numeric_limits<int16_t>::min(),
                             std::numeric_limits<int16_t>::max());
}

int32_t side_drop(const ceqn& doc, const ceq* accent) {
  // A parameter of 25 gives 0.25, so an accent 40 high drops the content by 10.
  const float f = ctempl::number(doc, side_accent_height) / 100.0f;
  return round_to_int(static_cast<float>(accent->box.height()) * f);
}

void finish(ceq* node, const ceq* content) {
  // The content's baseline counts from its own top, so the top is added to get it in the
  // template's frame.
  ctempl::finish_plain(node, content->box.top + content->baseline);
}

bool children(ceq* node, ceq*& content, ceq*& accent) {
  content = ctempl::child_at(node, 0);
  accent = content ? content->next : nullptr;
  return content && accent;
}

ceq* make(int32_t subtype, int32_t position, int32_t type) {
  // The palette offers the types of the table only; a file may hold others.
  if (type < 0 || type >= celem_accent::type_count) return nullptr;
  return ctempl::build(subtype, {celem_box::make_node(0, 0), celem_accent::make_node(position, type)},
                       false);
}

}  // namespace accent_template_layout
