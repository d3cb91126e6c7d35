#pragma once
#include <cstdint>

#include "core/model/cinfo_char.h"
#include "core/model/node_info_cast.h"

// The built-in function name a character belongs to, or -1 for a node that is
// no character (or has no character record).
inline int32_t function_index_of(const ceq* n) {
  const auto* ci = node_info_as<cinfo_char>(n);
  return ci ? ci->function_index : -1;
}
