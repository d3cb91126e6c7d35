#pragma once
// Symbol group 11: circled and boxed operators and marks.
#include "editor/cdo_symbol_group.h"

class cdo_oplus final : public cdo_symbol_group {
 public:
  explicit cdo_oplus(ceqn_editor* editor);
};
