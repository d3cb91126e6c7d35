#pragma once
// Symbol group 5: order relations.
#include "editor/cdo_symbol_group.h"

class cdo_leq final : public cdo_symbol_group {
 public:
  explicit cdo_leq(ceqn_editor* editor);
};
