#include "batch/raster/CRasterImageJpeg.h"

#include <csetjmp>
#include <cstring>
#include <vector>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "batch/raster/raster_file.h"

namespace {

// Library errors jump back to the call that started the work.
struct jpeg_error_jump {
  jpeg_error_mgr base;
  std::jmp_buf back;
};

// Progressive files may hold any number of scans; more than this is refused so
// that a hostile file cannot keep the decoder busy.
constexpr int k_max_scans = 1000;

[[noreturn]] void jump_back(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<jpeg_error_jump*>(cinfo->err)->back, 1);
}

void stay_quiet(j_common_ptr) {}

void check_scans(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > k_max_scans) jump_back(cinfo);
}

void install_error_jump(jpeg_error_jump& err) {
  jpeg_std_error(&err.base);
  err.base.error_exit = jump_back;
  err.base.output_message = stay_quiet;
}

}  // namespace

int32_t CRasterImageJpeg::Decode(std::FILE* file) {
  jpeg_decompress_struct cinfo;
  jpeg_error_jump err;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = check_scans;
  cinfo.err = &err.base;
  install_error_jump(err);
  if (setjmp(err.back)) {
    jpeg_destroy_decompress(&cinfo);
    SetErrorText("Corrupted JPEG file");
    return 0;
  }
  const uint64_t file_bytes = bytes_left(file);
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &progress;
  jpeg_stdio_src(&cinfo, file);
  jpeg_read_header(&cinfo, TRUE);
  const bool grey = cinfo.num_components == 1;
  if (!grey) cinfo.out_color_space = JCS_RGB;
  if (cinfo.image_width > uint32_t(k_max_raster_side) || cinfo.image_height > uint32_t(k_max_raster_side) ||
      (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)) {
    jpeg_destroy_decompress(&cinfo);
    SetErrorText("Unsupported JPEG file");
    return 0;
  }
  // The block is made before the decoder starts: a progressive file makes the library
  // hold every coefficient of the picture it claims, which a few bytes may claim huge.
  jpeg_calc_output_dimensions(&cinfo);
  const int32_t components = cinfo.output_components;
  // An 8 x 8 block takes a bit at the least: 512 pixels a byte, and room for coders
  // that do better.
  if ((components != 1 && components != 3) ||
      !CheckFrameSize(cinfo.output_width, cinfo.output_height, file_bytes, 4096) ||
      !Create(int32_t(cinfo.output_width), int32_t(cinfo.output_height), 8 * components)) {
    jpeg_destroy_decompress(&cinfo);
    if (GetErrorText().empty()) SetErrorText("Unsupported JPEG file");
    return 0;
  }
  // Two bytes per sample of the coefficients, for every picture whose block fits.
  cinfo.mem->max_memory_to_use = long(2 * k_max_raster_block);
  jpeg_start_decompress(&cinfo);
  if (components == 1) SetGreyPalette();
  const int32_t h = GetHeight();
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = GetRow(h - 1 - int32_t(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (components == 3)
    for (int32_t y = 0; y < h; ++y) swap_rgb_triples(GetRow(y), size_t(GetWidth()) * 3);
  return 1;
}

int32_t CRasterImageJpeg::Encode(std::FILE* file) {
  if (!HasPixels()) return 0;
  jpeg_compress_struct cinfo;
  jpeg_error_jump err;
  const int32_t w = GetWidth();
  const int32_t h = GetHeight();
  std::vector<JSAMPLE> line(size_t(w) * 3);
  cinfo.err = &err.base;
  install_error_jump(err);
  if (setjmp(err.back)) {
    jpeg_destroy_compress(&cinfo);
    SetErrorText("Write error in JPEG file");
    return 0;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = JDIMENSION(w);
  cinfo.image_height = JDIMENSION(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality & 0xFF, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  for (int32_t y = h - 1; y >= 0; --y) {
    if (GetPalette()) {
      for (int32_t x = 0; x < w; ++x)
        GetPaletteEntry(GetPixelIndex(x, y), line[3 * x], line[3 * x + 1], line[3 * x + 2]);
    } else {
      std::memcpy(line.data(), GetRow(y), line.size());
      swap_rgb_triples(line.data(), line.size());
    }
    JSAMPROW row = line.data();
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::ferror(file) ? 0 : 1;
}
