/*
 * Crosses out a box by handing the same node to the slash and backslash instances in turn, so both
 * get one box and value.
 */
#include "glyphs/cvariable_cross.h"

#include "glyphs/cvariable_backslash.h"
#include "glyphs/cvariable_slash.h"

const cvariable_cross cvariable_cross::instance;

ceq* cvariable_cross::make_node() { return make_glyph(37, 0, false); }

void cvariable_cross::draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc,
                           ceq* node) const {
  if (!node) return;
  cvariable_slash::instance.draw(dc, renderer, doc, node);
  cvariable_backslash::instance.draw(dc, renderer, doc, node);
}
