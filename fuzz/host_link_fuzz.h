#pragma once
// What the two host-link fuzz targets share: an input is the peer's sends one
// after another, each ended by 0x1E; an empty one is a send of nothing, a wait
// that runs out.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace host_link_fuzz {

inline constexpr char k_arrival_end = '\x1e';

// The sends of an input, at most `limit` of them.
inline std::vector<std::string_view> arrivals_of(std::string_view bytes, std::size_t limit = SIZE_MAX) {
  std::vector<std::string_view> out;
  while (out.size() < limit) {
    const std::size_t end = bytes.find(k_arrival_end);
    out.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return out;
}

// A rule of the exchange broken: the run stops here.
inline void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace host_link_fuzz
