#pragma once
// Line-spacing element (node kind 21, token "\LS"): exists only while a box
// is read; the box reader moves its unit and value into the box's line
// spacing of the index (1 above the line, 2 below) and deletes it.
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_linespace : public ceqn_element {
 public:
  static const celem_linespace instance;

  // A new kind-21 node with subtype = index; throws 1 when memory is exhausted.
  static ceq* make_node(int32_t index);

  // After "\LS": an ignored attribute block, then "(" index "," unit "," value ")".
  // Fewer than three arguments, an index outside 0..3 or a unit outside 0..6 is error 2.
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  // Writes nothing: the box writes its line spacings itself.
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
};
