#pragma once
// Symbol group 13: miscellaneous symbols.
#include "editor/cdo_symbol_group.h"

class cdo_etc final : public cdo_symbol_group {
 public:
  explicit cdo_etc(ceqn_editor* editor);
};
