#pragma once
// Whole-file helpers of the picture carriers.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// The bytes of a regular file up to `max_size`; nothing when it cannot be read
// or is larger.
std::optional<std::vector<uint8_t>> read_picture_file(const std::filesystem::path& path,
                                                      std::uintmax_t max_size = 256ull * 1024 * 1024);

// Replaces the file's content; false on any error.
bool write_picture_file(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// A new empty file "tmpXXXXXX" in the user-data Temporary folder, removed
// again when the holder goes; empty when folder or name cannot be had.
class temporary_picture_file {
 public:
  temporary_picture_file();
  ~temporary_picture_file();
  temporary_picture_file(const temporary_picture_file&) = delete;
  temporary_picture_file& operator=(const temporary_picture_file&) = delete;
  const std::filesystem::path& path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }

 private:
  std::filesystem::path path_;
};
