/*
 * Hands sizing and drawing to the shared radical routines with the last argument true. The
 * square-root glyph passes false to the same routines, so a change in them affects both signs.
 */
#include "glyphs/cvariable_rsqrt.h"

#include "editor/ceqn_editor.h"
#include "glyphs/radical_sign.h"

const cvariable_rsqrt cvariable_rsqrt::instance;

ceq* cvariable_rsqrt::make_node() { return make_glyph(62, 0, false); }

void cvariable_rsqrt::stretch_to(ceqn& doc, ceq* glyph, ceq* radicand) const {
  size_radical(doc, glyph, radicand, true);
}

void cvariable_rsqrt::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                        ceq* node) const {
  draw_radical(dc, doc, node, true);
}
