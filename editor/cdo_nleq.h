#pragma once
// Symbol group 6: negated order relations.
#include "editor/cdo_symbol_group.h"

class cdo_nleq final : public cdo_symbol_group {
 public:
  explicit cdo_nleq(ceqn_editor* editor);
};
