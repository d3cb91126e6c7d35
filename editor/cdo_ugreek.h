#pragma once
// Symbol group 0: capital Greek letters.
#include "editor/cdo_symbol_group.h"

class cdo_ugreek final : public cdo_symbol_group {
 public:
  explicit cdo_ugreek(ceqn_editor* editor);
};
