#pragma once
// Element dispatch of the native reader: single-character tokens, keywords
// through the kind tables, templates and glyphs, and attribute blocks.
#include <cstdint>

#include "core/native/ceqn_import_mgr.h"

class ceq;
class ceq_attrib;
class ceqn_import_mgr;

class native_element_reader {
 public:
  // One element, counting the nesting depth (deeper than k_max_depth throws 2).
  static ceq* read_element(ceqn_import_mgr& reader, int32_t level);
  static ceq* read_template(ceqn_import_mgr& reader, int32_t level);
  static ceq* read_variable(ceqn_import_mgr& reader, int32_t level);
  // The attribute block whose "[" is next, into a cleared record.
  static void read_attribute_block(ceqn_import_mgr& reader, ceq_attrib& out, uint32_t accepted_mask);
};
