#pragma once
// PNG files through libpng. Alpha is composed over a fixed background, 16-bit
// samples are cut to 8; palette pictures keep their palette and depth, grey
// pictures become 8-bit with a grey palette, all others 24-bit.
#include "batch/raster/CRasterImage.h"

class CRasterImagePng : public CRasterImage {
 protected:
  int32_t Decode(std::FILE* file) override;
  int32_t Encode(std::FILE* file) override;
};
