// Characters beyond the code page, and wide ones their own face lacks: a
// text element in their own face (as any character of a face the picture
// does not carry), or, drawn from another face of the machine, that glyph's
// outline, which shows in every viewer.
#include <string>

#include "core/base/font_measure.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_char.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"

namespace {

// The picture's layout units are those of a layout at 3200 percent.
constexpr float k_layout_scale = 3200.0f;

}  // namespace

void svg_writer::write_unicode_chars(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    if (p->node->subtype != celem_char::unicode) continue;
    write_unicode_char(p, celem_char::unicode_glyph_of(doc, p->node));
  }
}

void svg_writer::write_unicode_char(const epsf_t* p, const celem_char::unicode_glyph& g) {
  const ceq* n = p->node;
  // The glyph origin, as for the other characters.
  const int32_t x = p->box.left + n->extent.left - n->font.bearing;
  const int32_t y = p->box.top + n->extent.bottom + n->font.ink.top + 1;
  const float size = doc.get_node_font_size(n);
  const int32_t flags = doc.get_node_face_flags(n);
  if (!vq::platform::is_unicode_font_code(g.code)) {
    write_text_char(static_cast<float>(x) / 32, static_cast<float>(y) / 32, static_cast<uint16_t>(g.code), g.face,
                    size, flags, n->color);
    return;
  }
  if (g.own_face) {
    svg_element e = text_element(static_cast<float>(x) / 32, static_cast<float>(y) / 32, g.face, size, flags,
                                 n->color);
    e.append_text("&##" + std::to_string(g.code & ~vq::platform::unicode_code_flag) + ";");
    return;
  }
  const auto glyph = glyph_outline_of(myfont(g.face.c_str(), flags, size), k_layout_scale, g.code);
  if (!glyph || glyph->contours.empty()) return;
  svg_element e = element("path");
  e.set_attribute("d", svg_outline_path(*glyph, x, y));
  e.set_attribute("fill", color_text(n->color));
}
