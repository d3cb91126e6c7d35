#pragma once
// Icon files of one image up to 8 bits and 255 pixels a side; reading takes
// the image that the frame field names.
#include "batch/raster/CRasterImage.h"

class CRasterImageIco : public CRasterImage {
 protected:
  int32_t Decode(std::FILE* file) override;
  int32_t Encode(std::FILE* file) override;
};
