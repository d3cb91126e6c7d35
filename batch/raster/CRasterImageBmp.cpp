/*
 * Writes a bitmap's in-memory block behind a 14-byte file header, and reads such files, or bare
 * DIBs, back into a new block. Decoding settles size and depth from the header first, then has the
 * block created, and only then fills its palette and rows, since both live inside that block.
 */
#include "batch/raster/CRasterImageBmp.h"

#include <algorithm>
#include <vector>

#include "batch/raster/raster_file.h"

namespace {

constexpr uint32_t k_core_header_size = 12;
constexpr uint32_t k_info_header_size = 40;

bool supported_depth(uint32_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

}  // namespace

int32_t CRasterImageBmp::Encode(std::FILE* file) {
  uint8_t head[14] = {'B', 'M'};
  set_le32(head + 2, GetBlockSize() + 14);
  // The block already holds header, palette and rows in file order, so the rows start after 14 +
  // 40 bytes and the palette: at 62 with a two-entry palette of 8 bytes.
  set_le32(head + 10, 14 + 40 + GetPaletteSize());
  if (!HasPixels() || !write_exact(file, head, sizeof head) ||
      !write_exact(file, GetBlock(), GetBlockSize())) {
    SetErrorText("Write error in BMP file");
    return 0;
  }
  return 1;
}

int32_t CRasterImageBmp::Decode(std::FILE* file) {
  const uint64_t file_bytes = bytes_left(file);
  const long start = std::ftell(file);
  uint8_t head[14];
  if (!read_exact(file, head, sizeof head)) return 0;
  uint32_t pixel_offset = 0;
  if (head[0] == 'B' && head[1] == 'M') {
    // Stays 0 for a bare DIB, whose rows are then read straight after the palette.
    pixel_offset = get_le32(head + 10);
  } else if (start < 0 || std::fseek(file, start, SEEK_SET) != 0) {
    return 0;  // a bare DIB: its header starts where reading started
  }
  uint8_t info[k_info_header_size] = {};
  if (!read_exact(file, info, 4)) return 0;
  const uint32_t header_size = get_le32(info);
  const bool core = header_size == k_core_header_size;
  if (!core && header_size < k_info_header_size) {
    SetErrorText("Unknown BMP header");
    return 0;
  }
  if (!read_exact(file, info + 4, (core ? k_core_header_size : k_info_header_size) - 4)) return 0;
  int32_t width, height;
  uint32_t bits, colors_used = 0;
  if (core) {
    width = get_le16(info + 4);
    height = get_le16(info + 6);
    bits = get_le16(info + 10);
  } else {
    width = int32_t(get_le32(info + 4));
    height = int32_t(get_le32(info + 8));
    bits = get_le16(info + 14);
    colors_used = get_le32(info + 32);
    // Later header versions add fields after the 40 bytes.
    if (header_size > k_info_header_size &&
        std::fseek(file, long(header_size - k_info_header_size), SEEK_CUR) != 0)
      return 0;
  }
  if (!supported_depth(bits)) {
    SetErrorText("Unsupported BMP bit depth");
    return 0;
  }
  // A count of 0 means the full palette of the depth, such as 16 entries at 4 bits.
  if (bits <= 8 && colors_used == 0) colors_used = 1u << bits;
  // The rows are stored as they are: a file holds at most 8 pixels a byte.
  if (!CheckFrameSize(width, height, file_bytes, 8) || !Create(width, height, int32_t(bits))) return 0;
  // Capped at the palette of the new block, so a huge count in the file cannot inflate the buffers
  // below.
  const uint32_t entries = std::min(colors_used, GetPaletteEntries());
  const uint32_t entry_size = core ? 3 : 4;
  std::vector<uint8_t> palette(size_t(entries) * entry_size);
  if (!read_exact(file, palette.data(), palette.size())) {
    SetErrorText("Corrupted BMP file");
    return 0;
  }
  // Core headers store 3-byte entries; widening them here leaves each fourth byte 0, as the
  // block's palette expects.
  std::vector<uint8_t> quads(size_t(entries) * 4);
  for (uint32_t i = 0; i < entries; ++i)
    std::copy_n(&palette[size_t(i) * entry_size], 3, &quads[size_t(i) * 4]);
  SetPaletteQuads(quads.data(), entries);
  // The offset counts from the file header, which need not be at the start of the stream.
  if (pixel_offset != 0 && std::fseek(file, start + long(pixel_offset), SEEK_SET) != 0) return 0;
  if (!read_exact(file, GetBits(), GetHeader().image_size)) {
    SetErrorText("Corrupted BMP file");
    return 0;
  }
  return 1;
}
