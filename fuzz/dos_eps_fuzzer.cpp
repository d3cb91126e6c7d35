// DOS EPS files on import: the 32-byte header's sections, then the EPS data
// block searched in the PostScript section, on any bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/armour/eps_data_block.h"
#include "export/eps/eps_dos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string_view> postscript = dos_eps_postscript(bytes);
  if (!postscript) return 0;
  if (postscript->data() < bytes.data() || postscript->data() + postscript->size() > bytes.data() + bytes.size()) {
    __builtin_trap();
  }
  std::string digits;
  (void)extract_first_native_data(*postscript, digits);
  return 0;
}
