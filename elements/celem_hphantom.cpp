/*
 * Ties the horizontal phantom to the shared phantom_native routines, which do the building,
 * reading and writing; making and reading pass the node kind that sets this element apart.
 */
#include "elements/celem_hphantom.h"

#include "core/model/ceq.h"
#include "elements/phantom_native.h"

const celem_hphantom celem_hphantom::instance;

ceq* celem_hphantom::make_node() { return phantom_native::make_node(ceq_kind_hphantom); }

ceq* celem_hphantom::read_element(ceqn_import_mgr& reader, int32_t level) const {
  return phantom_native::read(reader, level, ceq_kind_hphantom);
}

ceq* celem_hphantom::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return phantom_native::write(doc, out, node);
}
