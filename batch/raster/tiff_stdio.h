#pragma once
// libtiff over a stdio file that the caller owns: offsets count from where the
// file stood when it was opened; library messages are kept quiet.
#include <cstdio>
#include <memory>

#include <tiffio.h>

struct tiff_closer {
  void operator()(TIFF* t) const { TIFFClose(t); }
};
using tiff_handle = std::unique_ptr<TIFF, tiff_closer>;

// Mode "r" or "w"; null when libtiff refuses the file.
tiff_handle open_tiff_on_file(std::FILE* file, const char* mode);
