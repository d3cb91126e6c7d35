/*
 * Polynomial hash, last byte first: "ab" gives 98 * 31 + 97 = 3135.
 */
#include "core/services/text_hash.h"

std::int32_t text_hash(std::string_view bytes) {
  std::uint32_t h = 0;
  for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
    h = h * 31u + static_cast<unsigned char>(*it);
  }
  return static_cast<std::int32_t>(h);
}
