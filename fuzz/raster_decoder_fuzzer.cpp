// The raster classes' decoders (BMP, GIF, JPEG, PNG, ICO, TIFF) on any bytes.
// The first byte picks the format and the frame (icon, page or GIF image); the
// rest is the file. A picture that decodes has a size within the limits, and
// its palette and its first and last rows read back inside the block.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "batch/picture/picture_files.h"
#include "batch/raster/CRasterImage.h"

namespace {

constexpr int32_t k_formats[] = {raster_bmp, raster_gif, raster_jpeg, raster_png, raster_ico, raster_tiff};
constexpr int32_t k_format_count = int32_t(std::size(k_formats));

// Where the colours read go, so that the reads are not left out.
volatile std::uint32_t g_sink = 0;

void read_row(const CRasterImage& image, int32_t y) {
  for (int32_t x = 0; x < image.GetWidth(); ++x) g_sink = g_sink + image.GetPixelColor(x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // A buffer of the file's exact size, so that every read past it is seen.
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  const picture_file_ptr file(fmemopen(bytes.data(), bytes.size(), "rb"));
  if (!file) return 0;
  CRasterImage image;
  image.frame = (data[0] / k_format_count) % 3;
  if (!image.Load(file.get(), k_formats[data[0] % k_format_count])) return 0;
  const int32_t w = image.GetWidth(), h = image.GetHeight();
  if (w <= 0 || h <= 0 || w > k_max_raster_side || h > k_max_raster_side || !image.HasPixels()) __builtin_trap();
  if (std::uint64_t(image.GetRowSize()) * std::uint64_t(h) > image.GetBlockSize()) __builtin_trap();
  for (std::uint32_t i = 0; i < image.GetPaletteEntries(); ++i) g_sink = g_sink + image.GetPaletteColor(int32_t(i));
  read_row(image, 0);
  read_row(image, h - 1);
  return 0;
}
