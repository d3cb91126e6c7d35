#pragma once
// Symbol group 2: arrows and harpoons.
#include "editor/cdo_symbol_group.h"

class cdo_arrow final : public cdo_symbol_group {
 public:
  explicit cdo_arrow(ceqn_editor* editor);
};
