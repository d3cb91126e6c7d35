// Clipboard bytes as a paste finds them: the picture scans and the URL text
// decoder must stay inside whatever they are given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "editor/paste_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  (void)paste_scan::png_armoured_text(bytes);
  (void)paste_scan::metafile_native_text(bytes);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)paste_scan::url_decoded_math(text);
  (void)paste_scan::find_without_later(text, "<math>", "<m");
  return 0;
}
