// libFuzzer target: the Word importer on arbitrary documents: bytes starting
// "PK" go to the package (.docx) reader, all others to the binary (.doc)
// reader. The sanitizers watch every read; nothing may hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "fuzz/fuzz_services.h"

namespace {

namespace fs = std::filesystem;

fs::path work_folder() {
  const fs::path p = fuzz_services::process_scratch_path("word_fuzz");
  fs::create_directories(p);
  return p;
}

const fs::path& folder() {
  static const fs::path p = [] {
    fuzz_services::quiet();
    return work_folder();
  }();
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool package = size >= 2 && data[0] == 'P' && data[1] == 'K';
  const fs::path source = folder() / (package ? "in.docx" : "in.doc");
  fuzz_services::write_input(source, data, size);
  word_import_log log(true);
  std::vector<std::string> files;
  word_equation_import(source.string(), (folder() / "out").string(), (folder() / "img").string(), "f", true, true, 1,
                       0, "", &log, &files);
  std::error_code ec;
  fs::remove_all(folder() / "out", ec);
  fs::remove_all(folder() / "img", ec);
  fs::remove(source, ec);
  return 0;
}
