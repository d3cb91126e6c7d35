/*
 * Opens, reads and writes whole picture files and hands out temporary ones. Reading goes through a
 * regular-file check, then a size limit, before memory is taken.
 */
#include "batch/picture/picture_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "core/services/user_data_folders.h"
#include "platform/file_bytes.h"

picture_file_ptr open_regular_file(const std::filesystem::path& path) {
  const int fd = vq::platform::open_regular_file_descriptor(path);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "rb");
  // A failed fdopen leaves the descriptor with us; after success the stream owns it.
  if (f == nullptr) ::close(fd);
  return picture_file_ptr(f);
}

std::optional<std::vector<uint8_t>> read_picture_file(const std::filesystem::path& path, std::uintmax_t max_size) {
  const picture_file_ptr f = open_regular_file(path);
  if (!f) return std::nullopt;
  // Asking the open stream, not the path, gives the size of the very file being read.
  struct stat st {};
  if (::fstat(::fileno(f.get()), &st) != 0) return std::nullopt;
  const std::uintmax_t size = std::uintmax_t(st.st_size);
  if (size > max_size) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  if (size && std::fread(bytes.data(), 1, size, f.get()) != size) return std::nullopt;
  return bytes;
}

bool write_picture_file(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that it runs after a short write too, and its flush can still fail.
  return (std::fclose(f) == 0) && written;
}

temporary_picture_file::temporary_picture_file() {
  const std::filesystem::path folder = get_temporary_folder();
  if (folder.empty()) return;
  std::string name = (folder / "tmpXXXXXX").string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return;
  ::close(fd);
  // Set last, so the destructor removes a file only if one was created.
  path_ = name;
}

temporary_picture_file::~temporary_picture_file() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove(path_, ec);
}
