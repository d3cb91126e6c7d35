/*
 * Hands sizing and drawing to the shared radical routines with the last argument false, where the
 * mirrored sign passes true; nothing is computed here.
 */
#include "glyphs/cvariable_sqrt.h"

#include "editor/ceqn_editor.h"
#include "glyphs/radical_sign.h"

const cvariable_sqrt cvariable_sqrt::instance;

ceq* cvariable_sqrt::make_node() { return make_glyph(0, 0, false); }

void cvariable_sqrt::stretch_to(ceqn& doc, ceq* glyph, ceq* radicand) const {
  size_radical(doc, glyph, radicand, false);
}

void cvariable_sqrt::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                        ceq* node) const {
  draw_radical(dc, doc, node, false);
}
