/*
 * Writes a palette image as a one-icon file and reads one chosen icon back. Both directions rely
 * on the same order: directory, entries, then for each icon a 40-byte header, palette, picture
 * rows and mask. Reading takes size and depth from the directory entry and leaves the icon's own
 * header and its mask unread.
 */
#include "batch/raster/CRasterImageIco.h"

#include <vector>

#include "batch/raster/raster_file.h"

namespace {

constexpr uint32_t k_directory_size = 6;
constexpr uint32_t k_entry_size = 16;
constexpr uint32_t k_image_offset = k_directory_size + k_entry_size;

}  // namespace

int32_t CRasterImageIco::Encode(std::FILE* file) {
  const raster_info_header& h = GetHeader();
  if (h.bits > 8 || h.width > 255 || h.height > 255) {
    SetErrorText("Can't save this image as icon");
    return 0;
  }
  if (!GetPalette()) return 0;
  // The mask has one bit a pixel, with rows padded to 4 bytes: a 48 pixel wide row takes (48 + 31)
  // / 32 = 2 groups, so 8 bytes.
  const uint32_t mask_size = uint32_t(h.height) * ((uint32_t(h.width) + 31) / 32) * 4;
  std::vector<uint8_t> head(k_image_offset + 40);
  set_le16(&head[2], 1);  // an icon
  set_le16(&head[4], 1);  // one image
  uint8_t* entry = &head[k_directory_size];
  entry[0] = uint8_t(h.width);
  entry[1] = uint8_t(h.height);
  // A count of 256 wraps to 0 in this byte, which Decode takes as 8 bits.
  entry[2] = uint8_t(GetPaletteEntries());
  set_le16(entry + 6, h.bits);
  set_le32(entry + 8, 40 + GetPaletteSize() + h.image_size + mask_size);
  set_le32(entry + 12, k_image_offset);
  uint8_t* info = &head[k_image_offset];
  set_le32(info, 40);
  set_le32(info + 4, uint32_t(h.width));
  set_le32(info + 8, uint32_t(h.height) * 2);  // the picture and its mask
  set_le16(info + 12, 1);
  set_le16(info + 14, h.bits);
  set_le32(info + 20, h.image_size);
  const std::vector<uint8_t> mask(mask_size, 0);  // every pixel opaque
  if (!write_exact(file, head.data(), head.size()) ||
      !write_exact(file, GetPalette(), GetPaletteSize()) ||
      !write_exact(file, GetBits(), h.image_size) || !write_exact(file, mask.data(), mask.size())) {
    SetErrorText("Write error in icon file");
    return 0;
  }
  return 1;
}

int32_t CRasterImageIco::Decode(std::FILE* file) {
  const uint64_t file_bytes = bytes_left(file);
  uint8_t dir[k_directory_size];
  if (!read_exact(file, dir, sizeof dir)) return 0;
  if (get_le16(dir) != 0 || get_le16(dir + 2) != 1) return 0;
  const int32_t count = get_le16(dir + 4);
  // Set before the frame is checked, so the count is known even when the requested icon does not
  // exist.
  SetFrameCount(count);
  std::vector<uint8_t> entries(size_t(count) * k_entry_size);
  if (!read_exact(file, entries.data(), entries.size())) return 0;
  if (frame < 0 || frame >= count) return 0;
  const uint8_t* e = &entries[size_t(frame) * k_entry_size];
  // Depth follows from the colour count: 2 gives 1 bit, 16 gives 4, and others, 0 included, give
  // 8.
  const int32_t bits = e[2] == 2 ? 1 : e[2] == 16 ? 4 : 8;
  transparent_index = -1;
  // The rows are stored as they are: a file holds at most 8 pixels a byte.
  if (!CheckFrameSize(e[0], e[1], file_bytes, 8) || !Create(e[0], e[1], bits)) return 0;
  const uint32_t offset = get_le32(e + 12);
  // The added 40 steps over the icon's info header to its palette; the offset counts from the
  // start of the file.
  if (std::fseek(file, long(offset) + 40, SEEK_SET) != 0 ||
      !read_exact(file, GetPalette(), GetPaletteSize()) ||
      !read_exact(file, GetBits(), GetHeader().image_size)) {
    SetErrorText("Corrupted icon file");
    return 0;
  }
  return 1;
}
