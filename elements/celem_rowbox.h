#pragma once
// Row box element (node kind 3): one row of a matrix, whose children are the
// row's cells (boxes or multi-line boxes). Its cinfo_multibox carries the
// row's two values (`align` first, `align_value` second).
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceq;
class ceqn;
class mystring;

class celem_rowbox final : public ceqn_element {
 public:
  static const celem_rowbox instance;

  // After "\R": the attribute block, "(first,second)", "{", cells, "}".
  // Throws vq_error 2 on malformed text (the half-built row is deleted).
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // A new row box with the two values; the level is left at 0. Null when
  // memory runs out.
  static ceq* make_node(int32_t first, int32_t second);

 private:
  celem_rowbox() = default;
};
