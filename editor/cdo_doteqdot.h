#pragma once
// Symbol group 9: equivalence, similarity and parallel relations.
#include "editor/cdo_symbol_group.h"

class cdo_doteqdot final : public cdo_symbol_group {
 public:
  explicit cdo_doteqdot(ceqn_editor* editor);
};
