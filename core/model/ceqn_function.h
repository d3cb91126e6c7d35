#pragma once
// A built-in function name ("sin", "lim", ...).

#include <cstdint>

#include "core/base/mystring.h"

class ceqn_function {
 public:
  ceqn_function() = default;
  ceqn_function(const char* text, int32_t side) : name(text), side_scripts(side) {}
  ceqn_function(const ceqn_function&) = default;
  ceqn_function& operator=(const ceqn_function&) = default;
  virtual ~ceqn_function() = default;

  mystring name;
  // 1: scripts stand beside the name; 0: they go below and above as limits.
  int32_t side_scripts = 1;
};
