#pragma once
// Symbol group 7: triangles, angles and negation signs.
#include "editor/cdo_symbol_group.h"

class cdo_triangle final : public cdo_symbol_group {
 public:
  explicit cdo_triangle(ceqn_editor* editor);
};
