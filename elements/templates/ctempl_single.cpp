/*
 * Measures the template's font, then finishes it on its box's baseline, or on 0 without a child.
 */
#include "elements/templates/ctempl_single.h"

#include "core/model/ceq.h"

void ctempl_single::layout(ceqn& doc, ceq* node) const {
  if (!node) return;
  measure_font(doc, node, 0);
  const ceq* box = node->child;
  finish_plain(node, box ? box->baseline : 0);
}
