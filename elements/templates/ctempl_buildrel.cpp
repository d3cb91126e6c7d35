/*
 * Stacks two boxes, centred on each other, with the lower one's ink close under the upper one's.
 * The template takes its baseline from the lower box, whatever the alignment code.
 */
#include "elements/templates/ctempl_buildrel.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "glyphs/glyph_length.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},  // upper box
    {template_slot_kind::box, 0, template_slot_level::same},  // lower box
};
// clang-format on
constexpr ctempl_desc k_desc{52, ordinary, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_buildrel ctempl_buildrel::instance;

ctempl_buildrel::ctempl_buildrel() : ctempl(k_desc) {}

ceq* ctempl_buildrel::make_node() {
  return build(52, {celem_box::make_node(0, 0), celem_box::make_node(0, 0)}, true);
}

void ctempl_buildrel::layout(ceqn& doc, ceq* node) const {
  ceq* f = child_at(node, 0);
  ceq* e = child_at(node, 1);
  if (!f || !e) return;
  measure_font(doc, node, 0);
  const int32_t fw = f->box.width();
  const int32_t ew = e->box.width();
  if (ew > fw)
    move(f, (ew - fw) / 2, 0);
  else
    move(e, (fw - ew) / 2, 0);
  // The lower box's ink one point below the upper box's ink.
  move(e, 0, trunc_length(doc.to_device(1.0f)) + f->box.top + f->extent.bottom - e->extent.top);
  finish_plain(node, e->box.top + e->baseline);
}
