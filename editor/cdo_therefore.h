#pragma once
// Symbol group 12: quantifiers and letter-like symbols.
#include "editor/cdo_symbol_group.h"

class cdo_therefore final : public cdo_symbol_group {
 public:
  explicit cdo_therefore(ceqn_editor* editor);
};
