/*
 * Builds, lays out, reads and writes a template holding a content box and one fence glyph to its
 * right. Geometry goes to layout_fence and the text form to fence_native; this class supplies the
 * side, the subtype and the slot table. The same slot table serves the descriptor and the reader,
 * so a change in child order affects both.
 */
#include "elements/templates/ctempl_right.h"

#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "elements/templates/fence_glyphs.h"
#include "elements/templates/fence_layout.h"
#include "elements/templates/fence_native.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // content
    {template_slot_kind::glyph, 0, template_slot_level::same},  // glyph
};
// clang-format on
constexpr ctempl_desc k_desc{2, ordinary, closing, template_header::opt, k_slots};

}  // namespace

const ctempl_right ctempl_right::instance;

ctempl_right::ctempl_right() : ctempl(k_desc) {}

ceq* ctempl_right::make_node(int32_t code) {
  ceq* node = build(2, {celem_box::make_node(0, 0), make_fence_glyph(code)}, true, 0);
  // The cast relies on build having attached a cinfo_align, and the null test covers a failed
  // build. The mode comes from the user setting at creation; layout does not consult that setting
  // here.
  if (node) static_cast<cinfo_align*>(node->info)->mode = read_user_setting(&user_settings::valign);
  return node;
}

void ctempl_right::layout(ceqn& doc, ceq* node) const { layout_fence(doc, node, fence_side::right); }

ceq* ctempl_right::read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const {
  return fence_native::read(reader, args, level, 2, true, k_slots);
}

ceq* ctempl_right::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return fence_native::write(doc, out, node);
}
