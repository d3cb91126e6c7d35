#pragma once
// Symbol group 3: set operators and relations.
#include "editor/cdo_symbol_group.h"

class cdo_cup final : public cdo_symbol_group {
 public:
  explicit cdo_cup(ceqn_editor* editor);
};
