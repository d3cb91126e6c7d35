// The settings file as the profile reads it, on any text: what it keeps is
// written back and read again unchanged, with no line lost on the way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vq::platform::profile_data first = vq::platform::profile_data::from_ini(text);
  const std::string written = first.to_ini();
  std::size_t bad = 0;
  const vq::platform::profile_data again = vq::platform::profile_data::from_ini(written, &bad);
  if (bad != 0 || again.to_ini() != written) __builtin_trap();
  return 0;
}
