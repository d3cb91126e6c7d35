#include "elements/templates/ctempl_right_accent.h"

#include "core/model/ceq.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/accent_template_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,    0, template_slot_level::same},  // content
    {template_slot_kind::accent, 0, template_slot_level::same},  // accent
};
// clang-format on
constexpr ctempl_desc k_desc{50, compound, compound, template_header::bare, k_slots};

}  // namespace

const ctempl_right_accent ctempl_right_accent::instance;

ctempl_right_accent::ctempl_right_accent() : ctempl(k_desc) {}

ceq* ctempl_right_accent::make_node(int32_t type) {
  return accent_template_layout::make(50, 1, type);
}

void ctempl_right_accent::layout(ceqn& doc, ceq* node) const {
  ceq* q = nullptr;  // content
  ceq* k = nullptr;  // accent
  if (!accent_template_layout::children(node, q, k)) return;
  const int32_t g = accent_template_layout::gap(doc, node, right_accent_offset);
  measure_font(doc, node, 0);
  // The accent follows the content's ink; the content drops by
  // side_accent_height of the accent's height.
  move(k, q->extent.right + g, 0);
  move(q, 0, k->box.top + accent_template_layout::side_drop(doc, k));
  accent_template_layout::finish(node, q);
}
