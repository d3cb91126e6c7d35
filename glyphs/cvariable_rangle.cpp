/*
 * Leaves both sizing and drawing to cvariable_langle, so a change to the left bracket's geometry
 * changes this one too.
 */
#include "glyphs/cvariable_rangle.h"

#include "glyphs/cvariable_langle.h"

const cvariable_rangle cvariable_rangle::instance;

ceq* cvariable_rangle::make_node() { return make_glyph(10, 0, false); }

void cvariable_rangle::stretch_to(ceqn& doc, ceq* glyph, ceq* content) const {
  if (!glyph || !content) return;
  cvariable_langle::instance.stretch_to(doc, glyph, content);
}

void cvariable_rangle::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                            ceq* node) const {
  // The last argument, false, selects the mirrored wedge.
  cvariable_langle::draw_wedge(dc, doc, node, false);
}
