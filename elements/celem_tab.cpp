/*
 * Makes tab nodes and writes each as a bare "#" with no attribute block, so a tab's level and
 * nudge are not written.
 */
#include "elements/celem_tab.h"

#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/native/native_write.h"

const celem_tab celem_tab::instance;

ceq* celem_tab::make_node(int32_t level) {
  ceq* node = ceq::create(ceq_kind_tab, 0, 0);
  if (!node) throw_vq_error(vq_err_out_of_memory);
  node->level = level;
  return node;
}

ceq* celem_tab::write_native(ceqn&, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  native_put(out, '#');
  return node->next;
}
