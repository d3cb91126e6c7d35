/*
 * Hands the making, reading and writing of vertical phantoms to phantom_native, adding only the
 * node kind when a phantom is made or read.
 */
#include "elements/celem_vphantom.h"

#include "core/model/ceq.h"
#include "elements/phantom_native.h"

const celem_vphantom celem_vphantom::instance;

ceq* celem_vphantom::make_node() { return phantom_native::make_node(ceq_kind_vphantom); }

ceq* celem_vphantom::read_element(ceqn_import_mgr& reader, int32_t level) const {
  return phantom_native::read(reader, level, ceq_kind_vphantom);
}

ceq* celem_vphantom::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return phantom_native::write(doc, out, node);
}
