#pragma once
// Data files compiled into the program: every file below the source tree's
// resources/ folder, found by its path there ("strings/en.txt").
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vq::platform {

// One embedded file; the bytes are followed by a NUL that `size` leaves out.
struct resource_row {
  const char* path;
  const std::uint8_t* bytes;
  std::size_t size;
};

// The bytes of the resource at `path`, or nothing when no such resource exists.
std::optional<std::span<const std::uint8_t>> find_resource(std::string_view path);
// The same as text.
std::optional<std::string_view> find_text_resource(std::string_view path);
// Every resource, sorted by path.
std::span<const resource_row> all_resources();

}  // namespace vq::platform
