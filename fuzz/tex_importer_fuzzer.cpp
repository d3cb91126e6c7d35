// libFuzzer target: the direct TeX importer on arbitrary text. Whatever it
// accepts must write a native text that the native reader accepts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "import/tex/tex_import.h"
#include "fuzz/fuzz_services.h"

namespace {

bool set_up() {
  fuzz_services::quiet();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = set_up();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string document;
  if (tex_import_document(text, document)) {
    ceqn doc;
    if (!read_native_document(doc, document)) __builtin_trap();
  }
  reset_run_state();
  return 0;
}
