#pragma once
// BMP files: a 14-byte file header and the DIB block; bare DIBs (no file
// header) and the 12-byte OS/2 core header are read too.
#include "batch/raster/CRasterImage.h"

class CRasterImageBmp : public CRasterImage {
 protected:
  int32_t Decode(std::FILE* file) override;
  int32_t Encode(std::FILE* file) override;
};
