/*
 * Implements the template that encloses its content between two fences. Nodes are built in k_slots
 * order, content first and then the left and right glyphs, and the shared fence helpers do the
 * layout, reading and writing with both sides in play.
 */
#include "elements/templates/ctempl_left_right.h"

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
    {template_slot_kind::glyph, 0, template_slot_level::same},  // left glyph
    {template_slot_kind::glyph, 0, template_slot_level::same},  // right glyph
};
// clang-format on
constexpr ctempl_desc k_desc{0, opening, closing, template_header::opt, k_slots};

}  // namespace

const ctempl_left_right ctempl_left_right::instance;

ctempl_left_right::ctempl_left_right() : ctempl(k_desc) {}

ceq* ctempl_left_right::make_node(int32_t left_code, int32_t right_code) {
  // Argument order is what tells the two glyphs apart: both slots have the same kind, so swapping
  // them would still build a node, but with its fences reversed.
  ceq* node = build(0, {celem_box::make_node(0, 0), make_fence_glyph(left_code),
                        make_fence_glyph(right_code)},
                    true, 0);
  // Reached only with a built node, whose info is then taken as cinfo_align.
  if (node) static_cast<cinfo_align*>(node->info)->mode = read_user_setting(&user_settings::valign);
  return node;
}

void ctempl_left_right::layout(ceqn& doc, ceq* node) const { layout_fence(doc, node, fence_side::both); }

ceq* ctempl_left_right::read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const {
  return fence_native::read(reader, args, level, 0, true, k_slots);
}

ceq* ctempl_left_right::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return fence_native::write(doc, out, node);
}
