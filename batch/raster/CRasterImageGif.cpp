#include "batch/raster/CRasterImageGif.h"

#include <algorithm>
#include <vector>

#include "batch/raster/gif_lzw_decoder.h"
#include "batch/raster/gif_lzw_encoder.h"
#include "batch/raster/raster_file.h"

namespace {

constexpr uint8_t k_extension = 0x21;
constexpr uint8_t k_graphic_control = 0xF9;
constexpr uint8_t k_image = 0x2C;
constexpr uint8_t k_trailer = 0x3B;
// The most pixels a byte of picture data can stand for: a code of at least 3
// bits gives at most a string of 4096 pixels.
constexpr uint64_t k_pixels_per_byte = 4096 * 8 / 3;

void put_word(std::vector<uint8_t>& out, int32_t value) {  // 16-bit little-endian
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

int32_t log2_of(uint32_t n) {
  int32_t k = 0;
  while ((1u << k) < n) ++k;
  return k;
}

// Data sub-blocks up to the terminating size byte 0 (or the file's end).
void skip_sub_blocks(gif_byte_reader& in) {
  for (uint8_t size = in.read_byte(); size != 0 && !in.exhausted(); size = in.read_byte()) in.skip(size);
}

// A colour table of 2^(low bits + 1) entries, when the flags' bit 7 says there is one.
bool read_color_table(gif_byte_reader& in, uint8_t flags, std::vector<uint8_t>& table) {
  if (!(flags & 0x80)) return false;
  table.assign(3u * (2u << (flags & 7)), 0);
  in.read(table.data(), table.size());
  return true;
}

// With a transparent index the palette ends in white: entries past the table,
// and entry 255 of a full table that has no white entry.
void whiten_palette(CRasterImage& image, size_t table_entries) {
  const uint8_t white[3] = {255, 255, 255};
  std::vector<uint8_t> quads(256 * 4);
  for (size_t i = 0; i < 256; ++i) {
    uint8_t r, g, b;
    image.GetPaletteEntry(int32_t(i), r, g, b);
    const bool beyond = i >= table_entries;
    quads[4 * i] = beyond ? white[2] : b;
    quads[4 * i + 1] = beyond ? white[1] : g;
    quads[4 * i + 2] = beyond ? white[0] : r;
  }
  bool has_white = false;
  for (size_t i = 0; i < table_entries && i < 256; ++i)
    has_white = has_white || (quads[4 * i] == 255 && quads[4 * i + 1] == 255 && quads[4 * i + 2] == 255);
  if (table_entries >= 256 && !has_white) quads[4 * 255] = quads[4 * 255 + 1] = quads[4 * 255 + 2] = 255;
  image.SetPaletteQuads(quads.data(), 256);
}

}  // namespace

int32_t CRasterImageGif::Encode(std::FILE* file) {
  if (GetBitCount() > 8 || !GetPalette()) {
    SetErrorText("GIF Images must be 8 bit or less");
    return 0;
  }
  if (!file) {
    SetErrorText("Can't open GIF for writing");
    return 0;
  }
  const int32_t bits = GetBitCount();
  const uint32_t entries = GetPaletteEntries();
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '7', 'a'};
  put_word(out, GetWidth());
  put_word(out, GetHeight());
  out.push_back(uint8_t(0x80 | ((bits - 1) << 4) | (log2_of(entries) - 1)));
  out.push_back(0);  // background colour index
  out.push_back(0);  // aspect ratio
  for (uint32_t i = 0; i < entries; ++i) {
    uint8_t r, g, b;
    GetPaletteEntry(int32_t(i), r, g, b);
    out.insert(out.end(), {r, g, b});
  }
  out.insert(out.end(), {k_extension, k_graphic_control, 4, uint8_t(transparent_index >= 0 ? 1 : 0)});
  put_word(out, delay);
  out.push_back(uint8_t(transparent_index));
  out.push_back(0);
  out.push_back(k_image);
  put_word(out, 0);
  put_word(out, 0);
  put_word(out, GetWidth());
  put_word(out, GetHeight());
  out.push_back(0);  // no local table, not interlaced
  const int32_t code_size = std::max(bits, 2);
  out.push_back(uint8_t(code_size));
  gif_pixel_cursor pixels(*this);
  gif_lzw_encoder(out).encode(code_size, pixels);
  out.push_back(0);
  out.push_back(k_trailer);
  if (!write_exact(file, out.data(), out.size()) || std::fflush(file) != 0) {
    SetErrorText("Write Error in GIF file");
    return 0;
  }
  return 1;
}

int32_t CRasterImageGif::Decode(std::FILE* file) {
  const uint64_t file_bytes = bytes_left(file);
  gif_byte_reader in(file);
  uint8_t screen[13];
  if (!in.read(screen, sizeof screen) || screen[0] != 'G' || screen[1] != 'I' || screen[2] != 'F' ||
      screen[3] != '8')
    return 0;
  std::vector<uint8_t> global;
  const bool has_global = read_color_table(in, screen[10], global);
  int32_t images = 0;
  bool decoded = false;
  while (!decoded && !in.exhausted()) {
    const uint8_t introducer = in.read_byte();
    if (introducer == k_extension) {
      const uint8_t label = in.read_byte();
      if (label == k_graphic_control) {
        const uint8_t size = in.read_byte();
        if (size < 4) break;
        uint8_t control[4];
        in.read(control, sizeof control);
        if (control[0] & 1) transparent_index = control[3];
        delay = uint16_t(control[1] | (control[2] << 8));
        in.skip(size - 4u);
      }
      skip_sub_blocks(in);
    } else if (introducer == k_image) {
      uint8_t descriptor[9];
      in.read(descriptor, sizeof descriptor);
      std::vector<uint8_t> local;
      const bool has_local = read_color_table(in, descriptor[8], local);
      if (images++ < frame) {  // an earlier image: its data is passed over
        in.read_byte();
        skip_sub_blocks(in);
        continue;
      }
      const std::vector<uint8_t>& table = has_local ? local : global;
      // A frame larger than the picture limit, or than the file could fill, is
      // refused before its block is made.
      const int32_t width = get_le16(descriptor + 4), height = get_le16(descriptor + 6);
      if (!CheckFrameSize(width, height, file_bytes, k_pixels_per_byte) || !Create(width, height, 8)) return 0;
      if (has_local || has_global) {
        SetPaletteRGB(table.data(), uint32_t(table.size() / 3));
        if (transparent_index >= 0) whiten_palette(*this, table.size() / 3);
      }
      gif_row_cursor rows(*this, (descriptor[8] & 0x40) != 0);
      gif_lzw_decoder(in, rows, GetWidth()).decode();
      decoded = true;
    } else {
      break;  // the trailer, or anything this reader does not know
    }
  }
  SetFrameCount(images);
  if (!decoded) {
    SetErrorText("No image in GIF file");
    return 0;
  }
  return 1;
}
