/*
 * Builds, reads and writes the DOS EPS container. write_dos_eps_binary loads the files whole,
 * make_dos_eps joins them behind the header, and dos_eps_postscript finds the text again from the
 * header's offset and length.
 */
#include "export/eps/eps_dos.h"

#include "platform/file_bytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Lowest byte first on every host: 182 is written as B6 00 00 00.
void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must have checked that four bytes exist at `at`.
uint32_t get32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// An empty file gives an empty string; nullopt means that opening or reading failed.
std::optional<std::string> read_whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::string make_dos_eps(std::string_view postscript, std::string_view wmf, std::string_view tiff) {
  std::string out("\xC5\xD0\xD3\xC6", 4);
  const auto wmf_len = static_cast<uint32_t>(wmf.size());
  const auto tiff_len = static_cast<uint32_t>(tiff.size());
  // The text comes last: a WMF of 100 bytes and a TIFF of 50 put it at 32 + 150 = 182.
  put32(out, k_dos_eps_header_size + wmf_len + tiff_len);
  put32(out, static_cast<uint32_t>(postscript.size()));
  put32(out, k_dos_eps_header_size);
  put32(out, wmf_len);
  put32(out, k_dos_eps_header_size + wmf_len);
  put32(out, tiff_len);
  // FFFF in the checksum field means no checksum; two zero bytes fill the header to 32.
  out += "\xFF\xFF";
  out += std::string(2, '\0');
  out += wmf;
  out += tiff;
  out += postscript;
  return out;
}

std::optional<std::string_view> dos_eps_postscript(std::string_view bytes) {
  if (bytes.size() < k_dos_eps_header_size || bytes.substr(0, 4) != std::string_view("\xC5\xD0\xD3\xC6", 4)) {
    return std::nullopt;
  }
  // In 64 bits the sum of two 32-bit fields cannot wrap past the size test.
  const uint64_t offset = get32(bytes, 4);
  const uint64_t length = get32(bytes, 8);
  if (offset + length > bytes.size()) return std::nullopt;
  // The view points into the caller's bytes and lives no longer than they do.
  return bytes.substr(offset, length);
}

bool write_dos_eps_binary(const fs::path& eps, const fs::path& wmf, const fs::path& tiff) {
  const std::optional<std::string> postscript = read_whole(eps);
  if (!postscript) return false;
  std::optional<std::string> wmf_bytes;
  std::optional<std::string> tiff_bytes;
  bool wmf_failed = false;
  if (!wmf.empty()) {
    wmf_bytes = read_whole(wmf);
    wmf_failed = !wmf_bytes;
  }
  if (!tiff.empty() && !wmf_failed) tiff_bytes = read_whole(tiff);
  const std::string bytes = make_dos_eps(*postscript, wmf_bytes.value_or(""), tiff_bytes.value_or(""));

  // Beside the file, as every save writes: a save killed midway leaves a file the
  // next save in the folder sweeps away.
  return vq::platform::replace_file_atomically(eps, bytes);
}
