// libFuzzer target: the equations of a WordprocessingML part taken from its
// text (the scanner's own reading of tags, attributes and namespace
// declarations) on arbitrary parts, and the emptiness of each Office Math
// element it cuts out. The sanitizers watch every read; nothing may hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_services.h"
#include "import/word/docx_scanner.h"
#include "import/word/empty_equations.h"
#include "import/word/office_math_bounds.h"
#include "import/word/word_import_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz_services::quiet(), true);
  (void)quiet;
  const std::string part(reinterpret_cast<const char*>(data), size);
  word_import_log log(true);
  std::vector<docx_record> records;
  scan_docx_document(part, log, records);
  for (const docx_record& r : records) {
    if (r.kind != docx_record::office_math) continue;
    omml_text_is_empty(r.omml);
    office_math_fits(r.omml);
  }
  return 0;
}
