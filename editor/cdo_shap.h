#pragma once
// Symbol group 14: geometric shapes.
#include "editor/cdo_symbol_group.h"

class cdo_shap final : public cdo_symbol_group {
 public:
  explicit cdo_shap(ceqn_editor* editor);
};
