// The read-back of an SVG picture's carried equation on import: the XML
// parse, the carrier comment, and the armoured text it holds, on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/armour/armoured_text.h"
#include "export/svg/svg_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string carried;
  if (!read_svg_embedded_data(text, carried)) return 0;
  if (carried.size() > text.size()) __builtin_trap();
  std::string native;
  (void)unarmour_native_text(carried, native);
  return 0;
}
