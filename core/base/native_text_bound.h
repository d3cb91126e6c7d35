#pragma once
// The most native text an equation within the node budget can ever need: the
// settings, and for every node the longest text the writer gives one (a
// character or a template with every attribute and all its arguments). A data
// block that claims more, or unpacks to more, cannot hold an equation the
// editor would open: it is refused as too large before it is unpacked.
#include <cstdint>

#include "core/base/equation_limits.h"

// The writer's longest text of one node is below 200 bytes (an attribute block
// of ten numbers and a size, its token and its arguments).
inline constexpr uint32_t k_native_bytes_per_node = 256;
// Styles, sizes, spacings, font names, the colour table and the gap table.
inline constexpr uint32_t k_native_settings_room = 1u << 20;
inline constexpr uint32_t k_max_native_text =
    static_cast<uint32_t>(k_node_budget) * k_native_bytes_per_node + k_native_settings_room;
