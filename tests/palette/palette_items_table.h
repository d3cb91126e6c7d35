#pragma once
#include <cstdint>
#include <vector>

struct palette_group_row {
  int32_t kind;   // 0 template palette, 1 symbol palette
  int32_t group;
  std::vector<const char*> items;  // "<do-result kind>|<description>", or "-"
};

const std::vector<palette_group_row>& palette_item_table();
