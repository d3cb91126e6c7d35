#include "elements/templates/ctempl_upper_accent.h"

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
constexpr ctempl_desc k_desc{49, compound, compound, template_header::bare, k_slots};

}  // namespace

const ctempl_upper_accent ctempl_upper_accent::instance;

ctempl_upper_accent::ctempl_upper_accent() : ctempl(k_desc) {}

ceq* ctempl_upper_accent::make_node(int32_t type) {
  return accent_template_layout::make(49, 2, type);
}

void ctempl_upper_accent::layout(ceqn& doc, ceq* node) const {
  ceq* q = nullptr;  // content
  ceq* k = nullptr;  // accent
  if (!accent_template_layout::children(node, q, k)) return;
  const int32_t g = accent_template_layout::gap(doc, node, upper_accent_gap);
  measure_font(doc, node, 0);
  // The content starts g below the accent's ink (its extent, not its box).
  move(q, 0, k->extent.bottom + k->box.top + g);
  // The narrower of the two inks is centred on the wider.
  const int32_t wq = q->extent.width();
  const int32_t wk = k->extent.width();
  if (wq > wk)
    move(k, (wq - wk) / 2, 0);
  else
    move(q, (wk - wq) / 2, 0);
  accent_template_layout::finish(node, q);
}
