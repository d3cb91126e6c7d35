#pragma once
// Symbol group 1: small Greek letters and variants.
#include "editor/cdo_symbol_group.h"

class cdo_lgreek final : public cdo_symbol_group {
 public:
  explicit cdo_lgreek(ceqn_editor* editor);
};
