/*
 * Holds a raster image as one memory block laid out like a device-independent bitmap: a 40-byte
 * header, a palette of 4-byte entries, then the pixel rows, bottom row first and padded to 4
 * bytes. Create lays out the block and the accessors find their place in it from the header
 * fields, so the two have to agree. Pixels come from a cairo surface or from a format decoder;
 * saving lends the block to a format object, loading takes the block over from one. Images made
 * here have 1, 4 or 8 bits a pixel with a palette, or 24 without.
 */
#include "batch/raster/CRasterImage.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "batch/raster/raster_file.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/dc.h"

namespace {

void put_u16(uint8_t* p, uint16_t v) { set_le16(p, v); }
void put_u32(uint8_t* p, uint32_t v) { set_le32(p, v); }

// Writes the fields little-endian at fixed offsets, the 40 bytes of a BITMAPINFOHEADER, whatever
// the padding or byte order of the struct in memory.
void write_header(uint8_t* p, const raster_info_header& h) {
  put_u32(p, h.size);
  put_u32(p + 4, uint32_t(h.width));
  put_u32(p + 8, uint32_t(h.height));
  put_u16(p + 12, h.planes);
  put_u16(p + 14, h.bits);
  put_u32(p + 16, h.compression);
  put_u32(p + 20, h.image_size);
  put_u32(p + 24, uint32_t(h.x_resolution));
  put_u32(p + 28, uint32_t(h.y_resolution));
  put_u32(p + 32, h.colors_used);
  put_u32(p + 36, h.colors_important);
}

int32_t normalized_bits(int32_t bits) {
  if (bits < 2) return 1;
  if (bits < 5) return 4;
  if (bits < 9) return 8;
  return 24;
}

// The pixels of an image DC as 0x00RRGGBB, read where the DC keeps them: a
// picture as large as the editor draws is not copied once more on its way.
class bitmap_pixels {
 public:
  // Borrows the surface's memory, so the DC has to outlive this object. Without a surface or a
  // size, `data_` stays null and empty() reports it.
  explicit bitmap_pixels(const vq::platform::cairo_dc& bitmap) : width_(bitmap.width()), height_(bitmap.height()) {
    cairo_surface_t* s = bitmap.surface();
    if (!s || width_ <= 0 || height_ <= 0) return;
    // cairo may hold drawing back; the flush makes it reach the memory read directly afterwards.
    cairo_surface_flush(s);
    data_ = cairo_image_surface_get_data(s);
    stride_ = size_t(cairo_image_surface_get_stride(s));
  }
  bool empty() const { return data_ == nullptr; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Row y from the top.
  const uint32_t* row(int32_t y) const { return reinterpret_cast<const uint32_t*>(data_ + size_t(y) * stride_); }

 private:
  int32_t width_;
  int32_t height_;
  const unsigned char* data_ = nullptr;
  size_t stride_ = 0;
};

}  // namespace

CRasterImage::CRasterImage() { Reset(); }

CRasterImage::CRasterImage(const vq::platform::cairo_dc& bitmap, int32_t bits) {
  Reset();
  // Depths from 0 to 8 need a palette, and fail if the bitmap has too many colours; others take
  // the 24-bit path.
  const bool ok = (bits < 0 || bits > 8) ? FromBitmap24(bitmap) : FromBitmapIndexed(bitmap, bits);
  if (!ok) SetErrorText("GetDIBits failed");
}

CRasterImage::~CRasterImage() { ReleasePixels(); }

void CRasterImage::Reset() {
  ReleasePixels();
  header_ = raster_info_header{};
  row_size_ = 0;
  format_ = -1;
  color_type_ = 0;
  error_text_.clear();
  transparent_index = -1;
  quality = 75;
  frame = 0;
  frame_count_ = 0;
  delay = 0;
}

// Lays out a new zeroed block and returns its start, or null with an error text. The previous
// pixels are released first, so they are lost even when the new size is refused.
uint8_t* CRasterImage::Create(int32_t width, int32_t height, int32_t bits) {
  ReleasePixels();
  if (width <= 0 || height <= 0 || width > k_max_raster_side || height > k_max_raster_side) {
    SetErrorText("Image size out of range");
    return nullptr;
  }
  bits = normalized_bits(bits);
  const uint32_t entries = bits == 24 ? 0u : (1u << bits);
  // Rounds a row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, 151 / 32 = 4 words,
  // 16 bytes.
  const uint64_t row = ((uint64_t(width) * uint64_t(bits) + 31) / 32) * 4;
  const uint64_t image = row * uint64_t(height);
  const uint64_t total = 40 + uint64_t(entries) * 4 + image;
  if (total > k_max_raster_block) {
    SetErrorText("Image size out of range");
    return nullptr;
  }
  // The trailing () zeroes the block, so palette entries and row padding that are not filled later
  // are defined.
  own_block_.reset(new (std::nothrow) uint8_t[total]());
  if (!own_block_) {
    SetErrorText("Not enough memory for the image");
    return nullptr;
  }
  header_ = raster_info_header{};
  header_.width = width;
  header_.height = height;
  header_.bits = uint16_t(bits);
  header_.image_size = uint32_t(image);
  header_.colors_used = entries;
  row_size_ = uint32_t(row);
  color_type_ = bits == 24 ? 2 : 1;
  block_ = own_block_.get();
  borrowed_from_ = nullptr;
  write_header(block_, header_);
  return block_;
}

// Tests a claimed frame size against the number of bytes behind it. With 8 pixels a byte, 1000 x
// 1000 needs at least 125000 bytes. `pixels_per_byte` must not be 0, as it divides.
bool CRasterImage::CheckFrameSize(int64_t width, int64_t height, uint64_t bytes, uint64_t pixels_per_byte) {
  const bool inside = width > 0 && height > 0 && width <= k_max_raster_side && height <= k_max_raster_side;
  // Both factors are below 2^32 when inside: their product cannot wrap.
  const uint64_t pixels = inside ? uint64_t(width) * uint64_t(height) : 0;
  // The first test stands in for the product when that would overflow.
  const bool filled = bytes >= UINT64_MAX / pixels_per_byte || pixels <= bytes * pixels_per_byte;
  if (inside && filled) return true;
  SetErrorText("Image size out of range");
  return false;
}

// A borrowed block belongs to another image, so just the pointer to it is dropped.
void CRasterImage::ReleasePixels() {
  if (!borrowed_from_) own_block_.reset();
  block_ = nullptr;
  borrowed_from_ = nullptr;
}

void CRasterImage::FreePixels() {
  own_block_.reset();
  block_ = nullptr;
  borrowed_from_ = nullptr;
}

uint8_t* CRasterImage::GetBits() const { return block_ ? block_ + 40 + GetPaletteSize() : nullptr; }

uint8_t* CRasterImage::GetPalette() const {
  return block_ && header_.colors_used > 0 ? block_ + 40 : nullptr;
}

uint32_t CRasterImage::GetPaletteSize() const { return header_.colors_used * 4; }

uint32_t CRasterImage::GetBlockSize() const { return 40 + GetPaletteSize() + header_.image_size; }

// Row 0 is the bottom of the picture, in the order of storage; a row outside gives null.
uint8_t* CRasterImage::GetRow(int32_t y) const {
  if (!block_ || y < 0 || y >= header_.height) return nullptr;
  return GetBits() + size_t(y) * row_size_;
}

bool CRasterImage::IsInside(int32_t x, int32_t y) const {
  return x >= 0 && x < header_.width && y >= 0 && y < header_.height;
}

uint32_t CRasterImage::GetPaletteColor(int32_t index) const {
  const uint8_t* pal = GetPalette();
  if (!pal || index < 0 || uint32_t(index) >= header_.colors_used) return 0;
  const uint8_t* e = pal + size_t(index) * 4;
  return (uint32_t(e[2]) << 16) | (uint32_t(e[1]) << 8) | e[0];
}

int32_t CRasterImage::GetPixelIndex(int32_t x, int32_t y) const {
  if (!block_ || !GetPalette() || !IsInside(x, y)) return transparent_index < 0 ? 0 : transparent_index;
  const uint8_t* row = GetRow(y);
  switch (header_.bits) {
    case 8: return row[x];
    // The left pixel sits in the high half: x = 5 reads the low half of byte 2.
    case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    default: return 0;
  }
}

void CRasterImage::SetPixelIndex(int32_t x, int32_t y, int32_t index) {
  if (!block_ || !GetPalette() || !IsInside(x, y)) return;
  uint8_t* row = GetRow(y);
  switch (header_.bits) {
    case 8: row[x] = uint8_t(index); break;
    case 4: {
      uint8_t& b = row[x >> 1];
      b = (x & 1) ? uint8_t((b & 0xF0) | (index & 0x0F)) : uint8_t((b & 0x0F) | ((index & 0x0F) << 4));
      break;
    }
    case 1: {
      const uint8_t mask = uint8_t(1u << (7 - (x & 7)));
      uint8_t& b = row[x >> 3];
      b = (index & 1) ? uint8_t(b | mask) : uint8_t(b & ~mask);
      break;
    }
    default: break;
  }
}

uint32_t CRasterImage::GetPixelColor(int32_t x, int32_t y) const {
  if (!block_ || !IsInside(x, y)) return transparent_index < 0 ? 0 : GetPaletteColor(transparent_index);
  if (GetPalette()) return GetPaletteColor(GetPixelIndex(x, y));
  if (header_.bits != 24) return 0;
  const uint8_t* p = GetRow(y) + size_t(x) * 3;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

void CRasterImage::GetPaletteEntry(int32_t index, uint8_t& red, uint8_t& green, uint8_t& blue) const {
  const uint32_t c = GetPaletteColor(index);
  red = uint8_t(c >> 16);
  green = uint8_t(c >> 8);
  blue = uint8_t(c);
}

void CRasterImage::SetPalette(uint32_t count, const uint8_t* reds, const uint8_t* greens,
                              const uint8_t* blues) {
  uint8_t* pal = GetPalette();
  if (!pal || !reds) return;
  if (!greens) greens = reds;
  if (!blues) blues = greens;
  count = std::min(count, header_.colors_used);
  for (uint32_t i = 0; i < count; ++i) {
    pal[4 * i] = blues[i];
    pal[4 * i + 1] = greens[i];
    pal[4 * i + 2] = reds[i];
    pal[4 * i + 3] = 0;
  }
}

void CRasterImage::SetPaletteRGB(const uint8_t* triples, uint32_t count) {
  uint8_t* pal = GetPalette();
  if (!pal || !triples) return;
  count = std::min(count, header_.colors_used);
  for (uint32_t i = 0; i < count; ++i) {
    pal[4 * i] = triples[3 * i + 2];
    pal[4 * i + 1] = triples[3 * i + 1];
    pal[4 * i + 2] = triples[3 * i];
    pal[4 * i + 3] = 0;
  }
}

void CRasterImage::SetPaletteQuads(const uint8_t* quads, uint32_t count) {
  uint8_t* pal = GetPalette();
  if (!pal || !quads) return;
  std::memcpy(pal, quads, size_t(std::min(count, header_.colors_used)) * 4);
}

void CRasterImage::SetGreyPalette() {
  uint8_t* pal = GetPalette();
  if (!pal) return;
  const uint32_t n = header_.colors_used;
  for (uint32_t i = 0; i < n; ++i) {
    // Steps of 256 / n from black: two entries give 0 and 128, 16 end at 240, and 256 reach 255.
    const uint8_t v = uint8_t(i * 256 / n);
    pal[4 * i] = pal[4 * i + 1] = pal[4 * i + 2] = v;
    pal[4 * i + 3] = 0;
  }
}

// Takes over the description but not the block, the format or the error text; the callers set the
// pointers themselves.
void CRasterImage::CopyFields(const CRasterImage& other) {
  header_ = other.header_;
  row_size_ = other.row_size_;
  color_type_ = other.color_type_;
  transparent_index = other.transparent_index;
  quality = other.quality;
  frame = other.frame;
  frame_count_ = other.frame_count_;
  delay = other.delay;
}

// Moves the pixels without copying. `block_` stays valid since moving the owner leaves the memory
// in place, and `other` is left without pixels so that it cannot point into a block it lost.
void CRasterImage::TakeOver(CRasterImage& other) {
  ReleasePixels();
  CopyFields(other);
  own_block_ = std::move(other.own_block_);
  block_ = other.block_;
  borrowed_from_ = other.borrowed_from_;
  other.block_ = nullptr;
  other.borrowed_from_ = nullptr;
}

// Shares the other image's block without owning it: `other` must keep its pixels while this image
// uses them.
void CRasterImage::Borrow(const CRasterImage& other) {
  ReleasePixels();
  CopyFields(other);
  block_ = other.block_;
  borrowed_from_ = &other;
}

void CRasterImage::SetErrorText(std::string_view text) {
  error_text_.assign(text.substr(0, 255));
}

int32_t CRasterImage::Save(std::FILE* file, int32_t format) {
  std::unique_ptr<CRasterImage> coder = make_raster_format(format);
  if (!coder) return 0;
  format_ = format;
  // The coder lives within this call, so the loan ends when the call returns.
  coder->Borrow(*this);
  const int32_t result = coder->Encode(file);
  if (!result) SetErrorText(coder->GetErrorText());
  return result;
}

int32_t CRasterImage::Load(std::FILE* file, int32_t format) {
  std::unique_ptr<CRasterImage> coder = make_raster_format(format);
  if (!coder) return 0;
  format_ = format;
  coder->frame = frame;
  coder->quality = quality;
  const int32_t result = coder->Decode(file);
  if (result) {
    // Done on success alone: a failed load leaves the present pixels in place.
    TakeOver(*coder);
  } else {
    SetErrorText(coder->GetErrorText());
  }
  return result;
}

int32_t CRasterImage::SaveFile(const std::filesystem::path& path, int32_t format) {
  raster_file f(path, "wb");
  if (!f) return 0;
  const int32_t result = Save(f.get(), format);
  // Closing writes out what is still buffered, so a failure there voids a good result.
  return f.close() ? result : 0;
}

int32_t CRasterImage::LoadFile(const std::filesystem::path& path, int32_t format) {
  raster_file f(path, "rb");
  if (!f) return 0;
  return Load(f.get(), format);
}

bool CRasterImage::FromBitmap24(const vq::platform::cairo_dc& bitmap) {
  const bitmap_pixels pixels(bitmap);
  const int32_t w = pixels.width(), h = pixels.height();
  if (pixels.empty() || !Create(w, h, 24)) return false;
  for (int32_t y = 0; y < h; ++y) {
    const uint32_t* from = pixels.row(y);
    // The surface starts at the top and the block at the bottom, so the rows are turned over.
    uint8_t* row = GetRow(h - 1 - y);
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = from[x];
      row[3 * x] = uint8_t(c);
      row[3 * x + 1] = uint8_t(c >> 8);
      row[3 * x + 2] = uint8_t(c >> 16);
    }
  }
  return true;
}

// Numbers the colours in order of first appearance, and fails when they outgrow the palette: at 4
// bits the 17th colour ends it.
bool CRasterImage::FromBitmapIndexed(const vq::platform::cairo_dc& bitmap, int32_t bits) {
  const bitmap_pixels pixels(bitmap);
  const int32_t w = pixels.width(), h = pixels.height();
  if (pixels.empty() || !Create(w, h, bits)) return false;
  std::unordered_map<uint32_t, int32_t> index_of;
  std::vector<uint8_t> quads;
  for (int32_t y = 0; y < h; ++y) {
    const uint32_t* from = pixels.row(y);
    for (int32_t x = 0; x < w; ++x) {
      // Drops the top byte, so pixels that differ there alone share an entry.
      const uint32_t c = from[x] & 0xFFFFFFu;
      auto [it, added] = index_of.try_emplace(c, int32_t(index_of.size()));
      if (added) {
        if (index_of.size() > header_.colors_used) {
          // Some pixels may be written by now; releasing them keeps a half-converted image from
          // being used.
          ReleasePixels();
          return false;
        }
        quads.insert(quads.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
      }
      SetPixelIndex(x, h - 1 - y, it->second);
    }
  }
  SetPaletteQuads(quads.data(), uint32_t(quads.size() / 4));
  return true;
}

// A size of -1 stands for the image's own. Parts of the source rectangle outside the image are
// left unpainted.
int32_t CRasterImage::Draw(vq::platform::dc* dc, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t source_x, int32_t source_y, int32_t source_width,
                           int32_t source_height) {
  if (!block_ || !dc) return 0;
  if (width == -1) width = header_.width;
  if (height == -1) height = header_.height;
  if (source_width == -1) source_width = header_.width;
  if (source_height == -1) source_height = header_.height;
  if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0) return 0;
  const bool keyed = transparent_index >= 0 && GetPalette();
  // Nearest-neighbour stretch, one fill per run of equal colour in a row;
  // pixels of the transparent index are left out.
  for (int32_t dy = 0; dy < height; ++dy) {
    // Maps by whole-number division in 64 bits: from 4 source rows to 10, row 5 takes row 2.
    const int32_t sy = source_y + int32_t(int64_t(dy) * source_height / height);
    const int32_t row = header_.height - 1 - sy;  // source rows count from the picture's top
    int32_t run_start = 0;
    // -1 marks nothing to paint; colours are 0 or above, so they cannot collide with it.
    int64_t run_color = -1;
    auto flush = [&](int32_t end) {
      if (run_color >= 0 && end > run_start)
        dc->fill_rect({x + run_start, y + dy, x + end, y + dy + 1},
                      vq::platform::solid_brush(swap_color_order(uint32_t(run_color))));
    };
    for (int32_t dx = 0; dx < width; ++dx) {
      const int32_t sx = source_x + int32_t(int64_t(dx) * source_width / width);
      int64_t c = -1;
      if (IsInside(sx, row) && !(keyed && GetPixelIndex(sx, row) == transparent_index))
        c = GetPixelColor(sx, row);
      if (c != run_color) {
        flush(dx);
        run_start = dx;
        run_color = c;
      }
    }
    // The last run has no colour change after it to paint it.
    flush(width);
  }
  return 1;
}

// Works in place and undoes itself when applied twice; one or two bytes left over stay as they
// are: with 8 bytes, the last 2.
void swap_rgb_triples(uint8_t* bytes, size_t length) {
  for (size_t i = 0; i + 2 < length; i += 3) std::swap(bytes[i], bytes[i + 2]);
}
