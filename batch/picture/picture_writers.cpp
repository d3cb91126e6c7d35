/*
 * Encodes a rendered bitmap and plants the equation payload in it, in two steps joined by a
 * temporary file. The format's encoder writes the plain picture there, and its inserter gets that
 * file and the target to add the payload. One shared function runs the pair, so a format is
 * defined by the two functions handed to it.
 */
#include "batch/picture/picture_writers.h"

#include "batch/picture/CImageEquationData.h"
#include "batch/picture/picture_files.h"
#include "batch/picture/png_transparency.h"
#include "batch/raster/CRasterImage.h"
#include "batch/raster/raster_quantizer.h"
#include "core/services/import_export_options.h"
#include "platform/dc/cairo_dc.h"

namespace {

bool save_bitmap(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path, int32_t format,
                 int32_t quality = 75) {
  // -1 asks for 24-bit pixels. The constructor returns no status, so a failed conversion shows up
  // as an image without pixels.
  CRasterImage image(bitmap, -1);
  if (!image.HasPixels()) return false;
  image.quality = quality;
  // SaveFile gives 0 when closing the file fails as well, so a write error found late counts too.
  return image.SaveFile(path, format) == 1;
}

using encoder = bool (*)(const vq::platform::cairo_dc&, const std::filesystem::path&);
using inserter = bool (*)(const std::filesystem::path&, const std::filesystem::path&, std::string_view);

// The encoder's result is checked as well: a picture that failed to encode
// never reaches the target as if it were whole.
bool write_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                         std::string_view payload, encoder encode, inserter insert) {
  // Removed on every return below, so the inserter has to be done with it before this function
  // ends.
  const temporary_picture_file temporary;
  if (!temporary) return false;
  if (!encode(bitmap, temporary.path())) return false;
  return insert(temporary.path(), target, payload);
}

bool save_bitmap_as_jpeg(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path) {
  // JPEG loses detail at any setting; 100 keeps the loss smallest, against the default of 75.
  return save_bitmap(bitmap, path, raster_jpeg, 100);
}

bool save_bitmap_as_transparent_png(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path) {
  if (!save_bitmap(bitmap, path, raster_png)) return false;
  if (get_import_export_options().PNGWhiteBackground) return true;
  // The second method runs only if the first fails; should both fail, the inserter is not called.
  return make_png_background_transparent(path) || mark_png_white_transparent(path);
}

}  // namespace

bool save_bitmap_as_bmp(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path) {
  return save_bitmap(bitmap, path, raster_bmp);
}

bool save_bitmap_as_gif(const vq::platform::cairo_dc& bitmap, const std::filesystem::path& path) {
  CRasterImage image(bitmap, -1);
  CRasterImage indexed;
  // The pixel test comes first, so the quantizer is not handed an empty image.
  if (!image.HasPixels() || !quantize_to_palette(image, indexed)) return false;
  return indexed.SaveFile(path, raster_gif) == 1;
}

bool write_bmp_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                             std::string_view payload) {
  return write_with_equation(target, bitmap, payload, save_bitmap_as_bmp, CImageEquationData::append_to_bmp);
}

bool write_jpeg_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                              std::string_view payload) {
  return write_with_equation(target, bitmap, payload, save_bitmap_as_jpeg, CImageEquationData::insert_into_jpeg);
}

bool write_gif_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                             std::string_view payload) {
  return write_with_equation(target, bitmap, payload, save_bitmap_as_gif, CImageEquationData::insert_into_gif);
}

bool write_png_with_equation(const std::filesystem::path& target, const vq::platform::cairo_dc& bitmap,
                             std::string_view payload) {
  return write_with_equation(target, bitmap, payload, save_bitmap_as_transparent_png,
                             CImageEquationData::insert_into_png);
}
