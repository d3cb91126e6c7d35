/*
 * Finds where the rule starts by walking the child list past the leading alignment marks.
 */
#include "elements/line_rule_indent.h"

#include <algorithm>

#include "core/model/ceq.h"

int32_t line_rule_indent(const ceq* line) {
  if (!line || !line->child || line->child->kind != ceq_kind_align) return 0;
  const ceq* item = line->child;
  while (item && item->kind == ceq_kind_align) item = item->next;
  return std::max(0, item ? item->box.left : line->box.width());
}
