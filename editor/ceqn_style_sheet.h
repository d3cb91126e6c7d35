#pragma once
// A complete style sheet of a document, as the Define Style dialog hands it
// over: the sizes, the styles, the spacing values and the gap table.
#include <cstdint>
#include <vector>

#include "core/model/ceqn_style.h"
#include "core/model/cunit.h"

struct ceqn_style_sheet {
  std::vector<cunit> sizes;        // 11 entries
  std::vector<ceqn_style> styles;  // 33 entries
  std::vector<cunit> spacings;     // 145 entries
  std::vector<int32_t> gaps;       // 12 x 11, row by row
};
