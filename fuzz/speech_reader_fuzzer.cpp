// libFuzzer target: the speech-text reader on arbitrary text, as pasted (the
// character check on) and as read from a file (off). What it converts, the
// editor loads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "fuzz/foreign_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  foreign_fuzz::notes();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int16_t unchecked : {0, 1}) {
    ImportSettings settings;
    settings.UncheckedText = unchecked;
    std::string native;
    if (convert_speech_to_vqf(text, native, settings)) foreign_fuzz::check_editor_reads(native);
  }
  return 0;
}
