/*
 * Builds a clip file's bytes in memory, reserving the full size first.
 */
#include "core/native/native_clip_file.h"

std::string clip_file_bytes(std::string_view native_text) {
  const auto n = static_cast<std::uint32_t>(native_text.size());
  std::string out;
  out.reserve(k_clip_length_bytes + native_text.size());
  // Lowest byte first: a length of 258 gives 2, 1, 0, 0.
  for (std::uint64_t i = 0; i < k_clip_length_bytes; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  out += native_text;
  return out;
}
