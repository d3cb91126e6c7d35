// The plug-in's readers of EPS files from outside: the header scan, the EPS
// data block and the baseline-guide rewrite, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/eps_header.h"
#include "plugin/eps_show_baseline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PMRect box{1, 2, 3, 4};
  float baseline = 0;
  bool flag = false;
  scan_eps_header(bytes, box, baseline, flag);
  std::string block;
  if (read_eps_data_block(bytes, block) && block.size() > bytes.size()) __builtin_trap();
  std::string text(bytes);
  if (set_show_baseline_flag(text, true) && text.size() != bytes.size()) __builtin_trap();
  return 0;
}
