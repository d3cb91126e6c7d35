#pragma once
// The root of the raster image classes: something that owns pixels and can
// draw them.
#include <cstdint>

namespace vq::platform {
class dc;
}

class CRasterImageData {
 public:
  virtual ~CRasterImageData() = default;
  // Frees the pixel block, borrowed or not (the caller knows it is its own).
  virtual void FreePixels() = 0;
  // Draws the source rectangle into the destination rectangle; -1 for a size
  // means the image's width or height. 0 when nothing could be drawn.
  virtual int32_t Draw(vq::platform::dc* dc, int32_t x, int32_t y, int32_t width, int32_t height,
                       int32_t source_x, int32_t source_y, int32_t source_width,
                       int32_t source_height) = 0;

 protected:
  CRasterImageData() = default;
  CRasterImageData(const CRasterImageData&) = default;
  CRasterImageData& operator=(const CRasterImageData&) = default;
};
