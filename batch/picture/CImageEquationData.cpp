/*
 * Writes an equation payload into a copy of a picture and reads it back. Each writer builds a
 * block in memory, and one shared routine copies the source, placing the block ahead of the
 * closing bytes that must stay last. Each reader uses a shared search that finds the first tag,
 * lets a format-specific check turn its position into an offset and a length, and loads that
 * range. A reader's offsets mirror the layout its writer produces, so the two must change
 * together.
 */
#include "batch/picture/CImageEquationData.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "batch/picture/picture_files.h"
#include "core/base/compressed_block.h"

namespace {

constexpr size_t k_chunk = 8192;

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Leaves the stream at the start, which the copy in insert_before_tail relies on: it reads on from
// there without seeking.
std::optional<uint64_t> file_length(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return std::nullopt;
  const long n = std::ftell(f);
  if (n < 0 || std::fseek(f, 0, SEEK_SET) != 0) return std::nullopt;
  return uint64_t(n);
}

// Reads and writes on from the current positions, so consecutive calls carry on where the last
// stopped. 20000 bytes go as 8192, 8192 and 3616; a short read or write fails.
bool copy_bytes(std::FILE* from, std::FILE* to, uint64_t count) {
  std::vector<uint8_t> chunk(k_chunk);
  while (count > 0) {
    const size_t n = size_t(std::min<uint64_t>(count, k_chunk));
    if (std::fread(chunk.data(), 1, n, from) != n || std::fwrite(chunk.data(), 1, n, to) != n) return false;
    count -= n;
  }
  return true;
}

// The source without its last `keep` bytes, the inserted block, then those bytes.
bool insert_before_tail(const std::filesystem::path& source, const std::filesystem::path& target,
                        const std::vector<uint8_t>& block, uint64_t keep) {
  file_ptr in(std::fopen(source.c_str(), "rb"));
  if (!in) return false;
  const std::optional<uint64_t> length = file_length(in.get());
  if (!length || *length < keep) return false;
  // Opening for writing empties an existing file, so source and target must be different files.
  // The length check comes first, so a source shorter than its tail leaves the target untouched.
  file_ptr out(std::fopen(target.c_str(), "wb"));
  if (!out) return false;
  if (!copy_bytes(in.get(), out.get(), *length - keep)) return false;
  if (!block.empty() && std::fwrite(block.data(), 1, block.size(), out.get()) != block.size()) return false;
  if (!copy_bytes(in.get(), out.get(), keep)) return false;
  // Buffered bytes may only be written out on closing, so the result of fclose counts; release()
  // keeps the deleter from closing the stream again.
  return std::fclose(out.release()) == 0;
}

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void append(std::vector<uint8_t>& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// The file position of the first `tag` in the file, scanning 8 KiB windows
// that overlap by the tag's width less one.
std::optional<uint64_t> find_tag(std::FILE* f, uint64_t length, std::string_view tag) {
  const size_t width = tag.size();
  if (length < width) return std::nullopt;
  std::vector<uint8_t> window(k_chunk);
  uint64_t start = 0;
  for (;;) {
    const size_t n = size_t(std::min<uint64_t>(k_chunk, length - start));
    if (std::fseek(f, long(start), SEEK_SET) != 0 || std::fread(window.data(), 1, n, f) != n) return std::nullopt;
    for (size_t i = 0; i + width <= n; ++i) {
      if (std::equal(tag.begin(), tag.end(), window.begin() + long(i))) return start + i;
    }
    if (start + n >= length) return std::nullopt;
    // Stepping back by width - 1 catches a tag cut by the window's edge: for a 9-byte tag the
    // second window starts at 8184, the first position the first window could not test in full.
    start += n - (width - 1);
  }
}

bool read_at(std::FILE* f, uint64_t at, void* to, size_t n) {
  return std::fseek(f, long(at), SEEK_SET) == 0 && (n == 0 || std::fread(to, 1, n, f) == n);
}

// Runs `locate` on the tag's position; it gives the payload's offset and length
// (or nothing when the checks fail), which must lie inside the file.
template <typename Locate>
bool find_payload(const std::filesystem::path& path, std::string_view tag, std::string& payload, Locate locate) {
  const picture_file_ptr f = open_regular_file(path);
  if (!f) return false;
  const std::optional<uint64_t> length = file_length(f.get());
  if (!length) return false;
  const std::optional<uint64_t> at = find_tag(f.get(), *length, tag);
  if (!at) return false;
  uint64_t offset = 0, count = 0;
  if (!locate(f.get(), *length, *at, offset, count)) return false;
  // A segment or chunk length read from the file may reach past its end; the subtraction cannot
  // wrap because offset was checked first.
  if (offset > *length || count > *length - offset) return false;
  std::string out(size_t(count), '\0');
  if (!read_at(f.get(), offset, out.data(), out.size())) return false;
  payload = std::move(out);
  return true;
}

}  // namespace

bool CImageEquationData::append_to_bmp(const std::filesystem::path& source, const std::filesystem::path& target,
                                       std::string_view payload) {
  std::vector<uint8_t> block;
  append(block, k_bmp_equation_tag);
  append(block, payload);
  return insert_before_tail(source, target, block, 0);
}

bool CImageEquationData::insert_into_jpeg(const std::filesystem::path& source, const std::filesystem::path& target,
                                          std::string_view payload) {
  if (payload.size() > k_max_jpeg_payload) return false;
  // The segment length counts its own 2 bytes, the 9-byte tag, the payload and the closing zero:
  // 12 more than the payload. At 65523 that is 65535, the most 16 bits hold.
  const auto segment_length = uint16_t(payload.size() + 12);
  std::vector<uint8_t> block = {0xFF, 0xFE, uint8_t(segment_length >> 8), uint8_t(segment_length)};
  append(block, k_jpeg_equation_tag);
  append(block, payload);
  block.push_back(0);
  return insert_before_tail(source, target, block, 2);
}

bool CImageEquationData::insert_into_gif(const std::filesystem::path& source, const std::filesystem::path& target,
                                         std::string_view payload) {
  // The leading 00 ends the picture's own data chain, whose original 00 now sits after the block;
  // 21 FF opens an application extension and 0B is the 11-byte tag's size.
  std::vector<uint8_t> block = {0x00, 0x21, 0xFF, 0x0B};
  append(block, k_gif_equation_tag);
  // Sub-blocks as GIF readers expect them; the picture's own 00 ends the chain.
  for (size_t at = 0; at < payload.size(); at += k_gif_sub_block) {
    // A payload of 300 bytes becomes FE and 254 bytes, then 2E and 46 bytes.
    const std::string_view piece = payload.substr(at, k_gif_sub_block);
    block.push_back(uint8_t(piece.size()));
    append(block, piece);
  }
  return insert_before_tail(source, target, block, 2);
}

bool CImageEquationData::insert_into_png(const std::filesystem::path& source, const std::filesystem::path& target,
                                         std::string_view payload) {
  std::vector<uint8_t> block;
  // The chunk length covers the 9-byte tag, its 00 and the payload, but not the chunk type or CRC.
  put_be32(block, uint32_t(payload.size() + 10));
  append(block, "tEXt");
  append(block, k_png_equation_tag);
  block.push_back(0);
  append(block, payload);
  crc32_update(nullptr, 0);
  // The CRC covers type and data, so it starts past the 4 length bytes.
  const uint32_t crc = crc32_update(block.data() + 4, uint32_t(block.size() - 4));
  put_be32(block, crc);
  // IEND is 12 bytes: a zero length, its type and its CRC.
  return insert_before_tail(source, target, block, 12);
}

bool CImageEquationData::find_in_bmp(const std::filesystem::path& path, std::string& payload) {
  return find_payload(path, k_bmp_equation_tag, payload,
                      [](std::FILE*, uint64_t length, uint64_t p, uint64_t& offset, uint64_t& count) {
                        // The payload has no length of its own here, so it runs from the end of
                        // the 12-byte tag to the end of the file.
                        offset = p + 12;
                        count = length - offset;
                        return true;
                      });
}

bool CImageEquationData::find_in_jpeg(const std::filesystem::path& path, std::string& payload) {
  return find_payload(path, k_jpeg_equation_tag, payload,
                      [](std::FILE* f, uint64_t, uint64_t p, uint64_t& offset, uint64_t& count) {
                        uint8_t head[4];
                        if (p < 4 || !read_at(f, p - 4, head, 4) || head[0] != 0xFF || head[1] != 0xFE) return false;
                        const uint32_t segment = uint32_t(head[2] << 8 | head[3]);
                        if (segment < 12) return false;
                        offset = p + 9;
                        // Takes 2 length bytes and 9 tag bytes off but keeps the final zero: a
                        // 100-byte payload has segment 112 and gives 101.
                        count = segment - 11;
                        return true;
                      });
}

bool CImageEquationData::find_in_gif(const std::filesystem::path& path, std::string& payload) {
  bool sub_blocks = false;
  std::string found;
  if (!find_payload(path, k_gif_equation_tag, found,
                    [&](std::FILE* f, uint64_t length, uint64_t p, uint64_t& offset, uint64_t& count) {
                      uint8_t head[4];
                      if (p < 4 || !read_at(f, p - 4, head, 4)) return false;
                      if (head[0] != 0x00 || head[1] != 0x21 || head[2] != 0xFF || head[3] != 0x0B) return false;
                      // Ensures that at least two bytes follow the 11-byte tag, so count cannot
                      // wrap in the older form either.
                      if (length < p + 13) return false;
                      uint8_t first = 0;
                      if (!read_at(f, p + 11, &first, 1)) return false;
                      // Older files: FF and the payload in one piece up to the
                      // file's last byte, the picture's final 00 included.
                      sub_blocks = first != 0xFF;
                      offset = sub_blocks ? p + 11 : p + 12;
                      count = length - offset - (sub_blocks ? 0 : 1);
                      return true;
                    })) {
    return false;
  }
  if (!sub_blocks) {
    payload = std::move(found);
    return true;
  }
  // Size byte, data, ... up to the 00 that ends the chain.
  std::string joined;
  for (size_t at = 0;;) {
    // Reaching the end without a 00 means a broken chain. Bytes after the 00, such as the file's
    // 3B, are left out.
    if (at >= found.size()) return false;
    const size_t size = uint8_t(found[at]);
    if (size == 0) break;
    if (size > found.size() - at - 1) return false;
    joined.append(found, at + 1, size);
    at += 1 + size;
  }
  payload = std::move(joined);
  return true;
}

bool CImageEquationData::find_in_png(const std::filesystem::path& path, std::string& payload) {
  return find_payload(path, k_png_equation_tag, payload,
                      [](std::FILE* f, uint64_t, uint64_t p, uint64_t& offset, uint64_t& count) {
                        uint8_t head[8];
                        if (p < 8 || !read_at(f, p - 8, head, 8)) return false;
                        if (head[4] != 't' || head[5] != 'E' || head[6] != 'X' || head[7] != 't') return false;
                        const uint32_t data = uint32_t(head[0]) << 24 | uint32_t(head[1]) << 16 |
                                              uint32_t(head[2]) << 8 | head[3];
                        // Below 10 there is no room for the tag and its 00, and count would wrap.
                        if (data < 10) return false;
                        offset = p + 10;
                        count = data - 10;
                        return true;
                      });
}
