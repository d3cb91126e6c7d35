#pragma once
// One device-independent bitmap in memory, laid out as a Windows DIB: a
// 40-byte info header, the palette (blue, green, red, 0 per entry) and the
// pixel rows, bottom row first, each padded to 4 bytes. Saving and loading go
// through one format class per file format (format codes below).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "batch/raster/CRasterImageData.h"
#include "core/model/picture_limits.h"

namespace vq::platform {
class cairo_dc;
}

// Format codes of Save, Load and SaveFile.
enum raster_format : int32_t {
  raster_bmp = 0,
  raster_gif = 1,
  raster_jpeg = 2,
  raster_png = 3,
  raster_ico = 4,
  raster_tiff = 5,
};

// The picture limit: decoders refuse pictures beyond these sizes (outside files may
// claim any size). No picture has more pixels a side than the editor writes
// (k_max_picture_side), nor a block larger than the second.
inline constexpr int32_t k_max_raster_side = k_max_picture_side;
inline constexpr uint64_t k_max_raster_block = 256ull * 1024 * 1024;
// The largest picture the editor draws fits one 24-bit block at any width: its
// header, 3 bytes a pixel, and at most 3 bytes of padding on each row.
static_assert(40 + 3 * uint64_t(k_max_picture_pixels) + 3 * uint64_t(k_max_raster_side) <= k_max_raster_block);

// The 40-byte info header, field by field.
struct raster_info_header {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bits = 0;
  uint32_t compression = 0;
  uint32_t image_size = 0;
  int32_t x_resolution = 0;
  int32_t y_resolution = 0;
  uint32_t colors_used = 0;
  uint32_t colors_important = 0;
};

class CRasterImage : public CRasterImageData {
 public:
  CRasterImage();
  // The pixels of a rendered bitmap; bits -1 keeps the bitmap's depth (24).
  // Depths of 8 bits and less take a palette of the picture's colours and
  // fail with "GetDIBits failed" when it has more colours than fit.
  CRasterImage(const vq::platform::cairo_dc& bitmap, int32_t bits);
  ~CRasterImage() override;
  CRasterImage(const CRasterImage&) = delete;
  CRasterImage& operator=(const CRasterImage&) = delete;

  // Back to an empty image with the fields at their creation values.
  void Reset();
  // A new block: bits below 2 become 1, below 5 become 4, below 9 become 8,
  // others 24. Palette and rows start zeroed. Null when the size is refused
  // or the memory cannot be had.
  uint8_t* Create(int32_t width, int32_t height, int32_t bits);
  // Whether a decoder may make a picture of the size its header claims, before it
  // makes it: within the picture limit, and no larger than `bytes` of data could
  // fill at the most pixels the format packs into one byte. Else false, with the
  // error text "Image size out of range".
  bool CheckFrameSize(int64_t width, int64_t height, uint64_t bytes, uint64_t pixels_per_byte);
  // Frees the block unless it is borrowed, and forgets it.
  virtual void ReleasePixels();
  void FreePixels() override;

  int32_t Draw(vq::platform::dc* dc, int32_t x, int32_t y, int32_t width = -1, int32_t height = -1,
               int32_t source_x = 0, int32_t source_y = 0, int32_t source_width = -1,
               int32_t source_height = -1) override;

  // Writes or reads the image in a format through its format class; the
  // result is 1 on success, 0 with the error text set.
  virtual int32_t Load(std::FILE* file, int32_t format);
  virtual int32_t Save(std::FILE* file, int32_t format);
  int32_t SaveFile(const std::filesystem::path& path, int32_t format);
  int32_t LoadFile(const std::filesystem::path& path, int32_t format);

  // The block and its parts.
  bool HasPixels() const { return block_ != nullptr; }
  uint8_t* GetBlock() const { return block_; }
  uint8_t* GetBits() const;
  uint8_t* GetPalette() const;
  uint32_t GetPaletteSize() const;  // bytes
  uint32_t GetPaletteEntries() const { return header_.colors_used; }
  uint32_t GetBlockSize() const;
  const raster_info_header& GetHeader() const { return header_; }
  int32_t GetWidth() const { return header_.width; }
  int32_t GetHeight() const { return header_.height; }
  int32_t GetBitCount() const { return header_.bits; }
  uint32_t GetRowSize() const { return row_size_; }
  // A row of the block (0 = the picture's bottom row); null outside.
  uint8_t* GetRow(int32_t y) const;
  bool IsInside(int32_t x, int32_t y) const;

  // Colours as 0x00RRGGBB.
  uint32_t GetPaletteColor(int32_t index) const;
  int32_t GetPixelIndex(int32_t x, int32_t y) const;
  void SetPixelIndex(int32_t x, int32_t y, int32_t index);
  uint32_t GetPixelColor(int32_t x, int32_t y) const;
  void GetPaletteEntry(int32_t index, uint8_t& red, uint8_t& green, uint8_t& blue) const;
  // Greens missing: the reds; blues missing: the greens.
  void SetPalette(uint32_t count, const uint8_t* reds, const uint8_t* greens = nullptr,
                  const uint8_t* blues = nullptr);
  void SetPaletteRGB(const uint8_t* triples, uint32_t count);
  void SetPaletteQuads(const uint8_t* quads, uint32_t count);
  void SetGreyPalette();

  // Takes the other's block and fields; the other is left empty.
  void TakeOver(CRasterImage& other);
  // Shares the other's block (not freed here) and copies its fields.
  void Borrow(const CRasterImage& other);

  int32_t GetFormat() const { return format_; }
  // 1 for images with a palette, 2 for 24-bit images.
  uint8_t GetColorType() const { return color_type_; }
  const std::string& GetErrorText() const { return error_text_; }
  void SetErrorText(std::string_view text);
  int32_t GetFrameCount() const { return frame_count_; }
  void SetFrameCount(int32_t count) { frame_count_ = count; }

  int32_t transparent_index = -1;
  int32_t quality = 75;  // JPEG; its low byte is used
  int32_t frame = 0;     // which icon, TIFF page or GIF image to read
  uint16_t delay = 0;    // GIF delay time

 protected:
  // Format classes read and write the file; the container calls them.
  virtual int32_t Decode(std::FILE*) { return 0; }
  virtual int32_t Encode(std::FILE*) { return 0; }

 private:
  void CopyFields(const CRasterImage& other);
  bool FromBitmap24(const vq::platform::cairo_dc& bitmap);
  bool FromBitmapIndexed(const vq::platform::cairo_dc& bitmap, int32_t bits);

  raster_info_header header_;
  uint32_t row_size_ = 0;
  std::unique_ptr<uint8_t[]> own_block_;
  uint8_t* block_ = nullptr;
  const CRasterImage* borrowed_from_ = nullptr;
  int32_t format_ = -1;
  uint8_t color_type_ = 0;
  std::string error_text_;
  int32_t frame_count_ = 0;
};

// A new, empty image of a format's class; null for an unknown format code.
std::unique_ptr<CRasterImage> make_raster_format(int32_t format);

// 0x00RRGGBB <-> 0x00BBGGRR.
constexpr uint32_t swap_color_order(uint32_t color) {
  return (color & 0xFF00FF00u) | ((color & 0xFF) << 16) | ((color >> 16) & 0xFF);
}
// Exchanges the first and third byte of every 3-byte group.
void swap_rgb_triples(uint8_t* bytes, size_t length);
