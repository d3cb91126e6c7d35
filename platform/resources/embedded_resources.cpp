/*
 * Finds embedded files by binary search in a table made at build time and returns views of the
 * table's own bytes, without copying. The search relies on the rows being sorted by path in the
 * same byte order as the comparison here.
 */
#include "platform/resources/embedded_resources.h"

#include <algorithm>

namespace vq::platform {

// Defined by the index that the build generates from resources/.
extern const resource_row kResourceRows[];
extern const std::size_t kResourceRowCount;

std::span<const resource_row> all_resources() { return {kResourceRows, kResourceRowCount}; }

std::optional<std::span<const std::uint8_t>> find_resource(std::string_view path) {
  const auto rows = all_resources();
  const auto it = std::lower_bound(rows.begin(), rows.end(), path,
                                   [](const resource_row& row, std::string_view key) {
                                     return std::string_view(row.path) < key;
                                   });
  // lower_bound gives the first path not less than the one sought, so a missing name lands on a
  // neighbour or on the end; both are ruled out before the row is used.
  if (it == rows.end() || std::string_view(it->path) != path) return std::nullopt;
  return std::span<const std::uint8_t>(it->bytes, it->size);
}

std::optional<std::string_view> find_text_resource(std::string_view path) {
  const auto bytes = find_resource(path);
  if (!bytes) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace vq::platform
