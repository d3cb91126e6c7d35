#pragma once
// GIF files with the codec's own LZW: images of up to 8 bits are written as a
// one-image GIF with a graphic control extension; reading takes the image that
// the frame field names into an 8-bit image.
#include "batch/raster/CRasterImage.h"

class CRasterImageGif : public CRasterImage {
 protected:
  int32_t Decode(std::FILE* file) override;
  int32_t Encode(std::FILE* file) override;
};
