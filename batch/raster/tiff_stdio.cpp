/*
 * Lets libtiff read and write a stdio file through callbacks that share one small record. Opening
 * notes the file's position as the TIFF's start; seeking and sizing translate between that start
 * and the file's real offsets. The record is freed with the handle, while the file stays open for
 * its owner.
 */
#include "batch/raster/tiff_stdio.h"

#include <cstdarg>
#include <sys/types.h>

#include "batch/raster/CRasterImage.h"

namespace {

// The file and where the TIFF starts in it; lives as long as the TIFF handle
// (freed by the close procedure).
struct tiff_source {
  std::FILE* file;
  off_t base;
};

tiff_source* source_of(thandle_t h) { return static_cast<tiff_source*>(h); }

tmsize_t read_proc(thandle_t h, void* buf, tmsize_t n) {
  return n <= 0 ? 0 : tmsize_t(std::fread(buf, 1, size_t(n), source_of(h)->file));
}

tmsize_t write_proc(thandle_t h, void* buf, tmsize_t n) {
  return n <= 0 ? 0 : tmsize_t(std::fwrite(buf, 1, size_t(n), source_of(h)->file));
}

// Only SEEK_SET needs the base added. With base 100, seeking to 8 moves the file to 108 and
// returns 8.
toff_t seek_proc(thandle_t h, toff_t offset, int whence) {
  tiff_source* s = source_of(h);
  off_t target = off_t(offset);
  if (whence == SEEK_SET) target += s->base;
  if (fseeko(s->file, target, whence) != 0) return toff_t(-1);
  return toff_t(ftello(s->file) - s->base);
}

int close_proc(thandle_t h) {
  delete source_of(h);
  return 0;
}

// Measures by moving to the end, then goes back, so the next read or write carries on where it
// was.
toff_t size_proc(thandle_t h) {
  tiff_source* s = source_of(h);
  const off_t here = ftello(s->file);
  if (fseeko(s->file, 0, SEEK_END) != 0) return 0;
  const off_t end = ftello(s->file);
  fseeko(s->file, here, SEEK_SET);
  return end > s->base ? toff_t(end - s->base) : 0;
}

// Zero says the file cannot be mapped, so libtiff uses the read procedure.
int no_map(thandle_t, void**, toff_t*) { return 0; }
void no_unmap(thandle_t, void*, toff_t) {}

// Nonzero marks the message as handled, which keeps libtiff from passing it to its global
// handlers.
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

tiff_handle open_tiff_on_file(std::FILE* file, const char* mode) {
  const off_t base = ftello(file);
  if (base < 0) return nullptr;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(k_max_raster_block));
  TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
  auto* source = new tiff_source{file, base};
  // TIFFClose calls the close procedure, which frees the source; a failed open does not.
  TIFF* tif = TIFFClientOpenExt("raster", mode, source, read_proc, write_proc, seek_proc, close_proc,
                                size_proc, no_map, no_unmap, options);
  TIFFOpenOptionsFree(options);
  if (!tif) delete source;
  return tiff_handle(tif);
}
