#pragma once
// Native content of a root box holding `items`: what read_content expects.
#include <string>
#include <string_view>

inline std::string in_root(std::string_view items) {
  return "\\B{" + std::string(items) + "}";
}
