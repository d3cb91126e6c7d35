#include "batch/picture/picture_files.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "core/services/user_data_folders.h"

namespace {

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::vector<uint8_t>> read_picture_file(const std::filesystem::path& path, std::uintmax_t max_size) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > max_size) return std::nullopt;
  std::unique_ptr<std::FILE, file_closer> f(std::fopen(path.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  if (size && std::fread(bytes.data(), 1, size, f.get()) != size) return std::nullopt;
  return bytes;
}

bool write_picture_file(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return (std::fclose(f) == 0) && written;
}

temporary_picture_file::temporary_picture_file() {
  const std::filesystem::path folder = get_temporary_folder();
  if (folder.empty()) return;
  std::string name = (folder / "tmpXXXXXX").string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return;
  ::close(fd);
  path_ = name;
}

temporary_picture_file::~temporary_picture_file() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove(path_, ec);
}
