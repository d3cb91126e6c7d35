// libFuzzer target: the LaTeX reader on arbitrary text. What it converts, the
// editor loads; finding, counting and the embedded data never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "fuzz/foreign_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  foreign_fuzz::notes();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string native, tex;
  uint8_t flag = 0;
  if (convert_latex_to_vqf(text, native, ImportSettings{}, flag, tex)) foreign_fuzz::check_editor_reads(native);
  uint16_t count = 0;
  count_tex_math(text, ImportSettings{}, count, 1);
  std::string translator, native_data, wrapped;
  extract_vqf_from_latex(text, ImportSettings{}, translator, native_data, tex, flag, wrapped);
  return 0;
}
