#pragma once
// JPEG files through libjpeg: grey (one component) and RGB pictures are read;
// every picture is written as baseline RGB at the image's quality.
#include "batch/raster/CRasterImage.h"

class CRasterImageJpeg : public CRasterImage {
 protected:
  int32_t Decode(std::FILE* file) override;
  int32_t Encode(std::FILE* file) override;
};
