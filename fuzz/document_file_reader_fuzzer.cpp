// File Open of the pictures and pages that carry an equation: metafiles (EMF,
// WMF, placeable WMF), EPS, PDF, SVG, BMP, JPEG, GIF and PNG, each through the
// reader the open table holds for it. The first byte picks the reader, the rest
// is the file. What a reader accepts, the editor's own reader loads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "app/core/io/document_formats.h"
#include "fuzz/foreign_reader_fuzz.h"
#include "fuzz/fuzz_services.h"

namespace {

constexpr import_kind k_kinds[] = {
    import_kind::metafile, import_kind::eps, import_kind::pdf, import_kind::svg,
    import_kind::bmp,      import_kind::jpeg, import_kind::gif, import_kind::png,
};

const std::filesystem::path& file_path() {
  static const std::filesystem::path p = fuzz_services::process_scratch_path("document_file_fuzz");
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  foreign_fuzz::notes();
  const import_kind kind = k_kinds[data[0] % std::size(k_kinds)];
  fuzz_services::write_input(file_path(), data + 1, size - 1);
  std::string native;
  if (get_document_formats().read(kind, file_path(), 1, native).succeeded()) {
    foreign_fuzz::check_editor_reads(native);
  }
  return 0;
}
