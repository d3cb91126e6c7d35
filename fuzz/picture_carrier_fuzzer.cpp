// libFuzzer target: the readers that find the equation carried in BMP, JPEG,
// GIF and PNG pictures, on arbitrary files. The sanitizers watch every read of
// the tags' checks and of the GIF's sub-block chain.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "batch/picture/CImageEquationData.h"
#include "fuzz/fuzz_services.h"

namespace {

const std::filesystem::path& picture_path() {
  static const std::filesystem::path p = fuzz_services::process_scratch_path("carrier_fuzz");
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_services::write_input(picture_path(), data, size);
  std::string payload;
  CImageEquationData::find_in_bmp(picture_path(), payload);
  CImageEquationData::find_in_jpeg(picture_path(), payload);
  CImageEquationData::find_in_gif(picture_path(), payload);
  CImageEquationData::find_in_png(picture_path(), payload);
  return 0;
}
