// libFuzzer target: the AsciiMath reader on arbitrary text. What it converts,
// the editor loads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "fuzz/foreign_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  foreign_fuzz::notes();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string native;
  if (convert_asciimath_to_vqf(text, native, ImportSettings{})) foreign_fuzz::check_editor_reads(native);
  return 0;
}
