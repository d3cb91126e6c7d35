/*
 * Implements the template with a single fence before its content. Building fills a content box and
 * a glyph in k_slots order, while layout and native text go to the shared fence helpers, told by
 * side and subtype which variant this is.
 */
#include "elements/templates/ctempl_left.h"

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
constexpr ctempl_desc k_desc{1, opening, ordinary, template_header::opt, k_slots};

}  // namespace

const ctempl_left ctempl_left::instance;

ctempl_left::ctempl_left() : ctempl(k_desc) {}

ceq* ctempl_left::make_node(int32_t code) {
  ceq* node = build(1, {celem_box::make_node(0, 0), make_fence_glyph(code)}, true, 0);
  // The mode is copied from the user setting at creation, so each node carries its own value;
  // build() may give null, hence the test.
  if (node) static_cast<cinfo_align*>(node->info)->mode = read_user_setting(&user_settings::valign);
  return node;
}

void ctempl_left::layout(ceqn& doc, ceq* node) const { layout_fence(doc, node, fence_side::left); }

ceq* ctempl_left::read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const {
  // Subtype 1 here has to agree with k_desc and make_node.
  return fence_native::read(reader, args, level, 1, true, k_slots);
}

ceq* ctempl_left::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return fence_native::write(doc, out, node);
}
