// libFuzzer target: the MTEF importer on arbitrary bytes, raw and in the
// text form (the first byte chooses). The sanitizers watch every read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "import/mtef/mtef_import.h"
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
  if (size == 0) return 0;
  // The data itself, without the choosing byte, in a buffer of its exact size.
  const bool text_form = data[0] & 1;
  const std::vector<uint8_t> body(data + 1, data + size);
  std::string native;
  if (import_mtef(body.data(), static_cast<int64_t>(body.size()), text_form, native)) {
    // What it writes goes on to the native reader, as the application does, and reads.
    ceqn doc;
    if (!native.empty() && !read_native_document(doc, native)) __builtin_trap();
  }
  reset_run_state();
  return 0;
}
