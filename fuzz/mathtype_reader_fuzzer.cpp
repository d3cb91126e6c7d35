// libFuzzer target: the converter's MathType reader on arbitrary bytes, bare
// and in its carriers. What it converts, the editor loads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "fuzz/foreign_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  foreign_fuzz::notes();
  // A buffer of the data's exact size, so that every read past it is seen.
  const std::vector<uint8_t> bytes(data, data + size);
  std::string native;
  if (convert_mtef_to_vqf(bytes.data(), static_cast<int32_t>(bytes.size()), native, ImportSettings{})) {
    foreign_fuzz::check_editor_reads(native);
  }
  return 0;
}
