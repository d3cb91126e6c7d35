/*
 * Reads a line spacing into a short-lived node that merely carries three values: the index as
 * subtype, the unit as spacing_class and the number as spacing_value. Writing puts out nothing and
 * just steps to the next node.
 */
#include "elements/celem_linespace.h"

#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/cunit.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"

const celem_linespace celem_linespace::instance;

namespace {
constexpr int32_t k_max_index = 3;
constexpr int32_t k_max_unit = cunit::picas;
}  // namespace

ceq* celem_linespace::make_node(int32_t index) {
  ceq* node = ceq::create(ceq_kind_linespace, index, 0);
  if (!node) throw_vq_error(vq_err_out_of_memory);
  return node;
}

ceq* celem_linespace::read_element(ceqn_import_mgr& reader, int32_t level) const {
  try {
    ceq_attrib ignored;
    // The attributes are not used, but they must be consumed to bring the reader to the
    // parenthesis.
    reader.read_attributes(ignored, ceq_flag_level);
    ceqn_args args;
    if (reader.read_arguments('(', ')', args) < 3) throw_vq_error(vq_err_malformed_text);
    int32_t index = parse_int(args[0]);
    int32_t unit = parse_int(args[1]);
    if (index < 0 || index > k_max_index || unit < 0 || unit > k_max_unit)
      throw_vq_error(vq_err_malformed_text);
    // parse_float below can still throw, so the ceq_ptr owns the node until release hands it to
    // the caller.
    ceq_ptr node(make_node(index));
    node->level = level;
    node->spacing_class = unit;
    node->spacing_value = parse_float(args[2]);
    return node.release();
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
}

ceq* celem_linespace::write_native(ceqn&, mystring&, ceq* node) const {
  return node ? node->next : nullptr;
}
