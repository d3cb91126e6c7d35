#pragma once
// Tab (node kind 15): written as "#", read back as a tab node. It has no
// layout of its own and draws nothing.
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_tab : public ceqn_element {
 public:
  static const celem_tab instance;

  // A new kind-15 node at the level; throws 1 when memory is exhausted.
  static ceq* make_node(int32_t level = 0);

  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
};
