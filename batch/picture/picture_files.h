#pragma once
// Whole-file helpers of the picture carriers.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct picture_file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using picture_file_ptr = std::unique_ptr<std::FILE, picture_file_closer>;

// A regular file opened for reading; null for anything else (a pipe, a device, a
// folder), and without waiting: opening a pipe would wait for a writer.
picture_file_ptr open_regular_file(const std::filesystem::path& path);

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
