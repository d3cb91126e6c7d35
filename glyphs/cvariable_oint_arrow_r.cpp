/*
 * Draws an integral with an arrow ring in two layers: the inherited draw_signs paints the signs,
 * then the ring symbol is stretched over them. Both use the text colour set at the start of draw.
 */
#include "glyphs/cvariable_oint_arrow_r.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/glyph_fit.h"

const cvariable_oint_arrow_r cvariable_oint_arrow_r::instance;

namespace {
constexpr int32_t k_ring_symbol = 666;
constexpr int32_t k_shift_sign = -1;  // the ring moves this way by 7 % of its width
}  // namespace

ceq* cvariable_oint_arrow_r::make_node(int32_t count) { return make_glyph(43, count, true); }

void cvariable_oint_arrow_r::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                                  ceq* node) const {
  if (!node) return;
  element_text_color keep(dc, doc, node->color);
  draw_signs(dc, doc, node);
  const ceqn_symbol& ring = glyph_symbol(doc, k_ring_symbol);
  myfont f;
  f.face = doc.get_font_name(ring.font_slot);
  // Only the bold flag is kept; any other face flag of the node does not reach the ring.
  f.face_flags = doc.get_node_face_flags(node) & myfont::face_bold;
  // The device size is cut to a whole number, so 23.9 becomes 23.
  f.set_size(static_cast<float>(static_cast<int32_t>(doc.get_node_font_size_device(node))), false);
  myrect r = ring_rect(doc, node);
  const auto shift = static_cast<int16_t>(round_to_int(0.07 * r.width()));
  // A ring 200 wide moves 14 units to the left.
  r.offset(k_shift_sign * shift, 0);
  ceqn_draw::draw_char_in_rect(dc, f, r, ring.code);
}
