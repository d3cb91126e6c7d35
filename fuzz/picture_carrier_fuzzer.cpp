// libFuzzer target: the readers that find the equation carried in BMP, JPEG,
// GIF and PNG pictures, on arbitrary files. The sanitizers watch every read of
// the tags' checks and of the GIF's sub-block chain.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "batch/picture/CImageEquationData.h"

namespace {

const std::filesystem::path& picture_path() {
  static const std::filesystem::path p = [] {
    const char* tmp = std::getenv("TMPDIR");
    return std::filesystem::path(tmp ? tmp : "/tmp") / ("carrier_fuzz_" + std::to_string(::getpid()));
  }();
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(picture_path(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string payload;
  CImageEquationData::find_in_bmp(picture_path(), payload);
  CImageEquationData::find_in_jpeg(picture_path(), payload);
  CImageEquationData::find_in_gif(picture_path(), payload);
  CImageEquationData::find_in_png(picture_path(), payload);
  return 0;
}
