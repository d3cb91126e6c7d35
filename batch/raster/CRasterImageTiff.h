#pragma once
// TIFF files through libtiff on the stdio file: one page is written (CCITT
// Group 4 for 1 bit, PackBits for 8 and 24 bits, none for 4 bits); the page
// that the frame field names is read, colour pictures as 24 bits and
// palette or grey pictures at their own depth of 1, 4 or 8 bits.
#include "batch/raster/CRasterImage.h"

class CRasterImageTiff : public CRasterImage {
 protected:
  int32_t Decode(std::FILE* file) override;
  int32_t Encode(std::FILE* file) override;
};
