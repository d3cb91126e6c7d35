#pragma once
// A stdio file owned for one read or write, and the byte helpers the format
// classes share. Fields in files are little-endian unless a name says "be".
#include <cstdint>
#include <cstdio>
#include <filesystem>

class raster_file {
 public:
  raster_file(const std::filesystem::path& path, const char* mode) : f_(std::fopen(path.c_str(), mode)) {}
  ~raster_file() {
    if (f_) std::fclose(f_);
  }
  raster_file(const raster_file&) = delete;
  raster_file& operator=(const raster_file&) = delete;

  explicit operator bool() const { return f_ != nullptr; }
  std::FILE* get() const { return f_; }
  // Closes now; false when buffered data could not be written.
  bool close() {
    if (!f_) return false;
    const bool ok = std::fclose(f_) == 0;
    f_ = nullptr;
    return ok;
  }

 private:
  std::FILE* f_;
};

inline uint16_t get_le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t get_le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void set_le16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void set_le32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// True when exactly n bytes were read or written.
inline bool read_exact(std::FILE* f, void* to, size_t n) { return n == 0 || std::fread(to, 1, n, f) == n; }
inline bool write_exact(std::FILE* f, const void* from, size_t n) {
  return n == 0 || std::fwrite(from, 1, n, f) == n;
}

// Bytes from the file's position to its end; the largest count when the file cannot
// tell (a pipe). The position is left where it was.
inline uint64_t bytes_left(std::FILE* f) {
  const long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return UINT64_MAX;
  const long end = std::ftell(f);
  if (std::fseek(f, here, SEEK_SET) != 0 || end < here) return UINT64_MAX;
  return uint64_t(end - here);
}
