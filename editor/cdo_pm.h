#pragma once
// Symbol group 10: binary operators and turnstiles.
#include "editor/cdo_symbol_group.h"

class cdo_pm final : public cdo_symbol_group {
 public:
  explicit cdo_pm(ceqn_editor* editor);
};
