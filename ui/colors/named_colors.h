#pragma once
// The 147 named colours the colour definition dialog offers (numbered 1..147
// in its list; index 0 here is number 1).
#include <cstdint>
#include <span>
#include <string_view>

struct named_color {
  std::string_view name;
  std::uint32_t rrggbb;
};

std::span<const named_color> named_colors();
// The index of the first named colour after `after` with the value; -1 when none.
int find_named_color(std::uint32_t rrggbb, int after = -1);
