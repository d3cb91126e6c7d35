#pragma once
// Symbol group 8: dots, ellipses and quotation marks.
#include "editor/cdo_symbol_group.h"

class cdo_dddot final : public cdo_symbol_group {
 public:
  explicit cdo_dddot(ceqn_editor* editor);
};
