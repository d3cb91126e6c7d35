// The format classes by format code: the one list of them.
#include "batch/raster/CRasterImageBmp.h"
#include "batch/raster/CRasterImageGif.h"
#include "batch/raster/CRasterImageIco.h"
#include "batch/raster/CRasterImageJpeg.h"
#include "batch/raster/CRasterImagePng.h"
#include "batch/raster/CRasterImageTiff.h"

// Each call makes a new object that the caller owns. A code outside these six gives null, so a
// caller must test the result before using it; a new format needs its include above and its case
// here.
std::unique_ptr<CRasterImage> make_raster_format(int32_t format) {
  switch (format) {
    case raster_bmp: return std::make_unique<CRasterImageBmp>();
    case raster_gif: return std::make_unique<CRasterImageGif>();
    case raster_jpeg: return std::make_unique<CRasterImageJpeg>();
    case raster_png: return std::make_unique<CRasterImagePng>();
    case raster_ico: return std::make_unique<CRasterImageIco>();
    case raster_tiff: return std::make_unique<CRasterImageTiff>();
    default: return nullptr;
  }
}
