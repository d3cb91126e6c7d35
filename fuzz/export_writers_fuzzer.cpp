// libFuzzer target: whatever the native text reader accepts is laid out and
// saved through the picture and page writers (EPS with its TIFF preview, PDF,
// SVG, Plain TeX, BMP, JPEG, GIF, PNG) into scratch files. Input size modulo
// the number of writers picks one writer, so that every seed reaches each of
// them as the fuzzer grows and shrinks it. A writer may refuse an equation,
// but a file it reports as written must carry the equation it was given.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/io/native_formats.h"
#include "batch/picture/picture_formats.h"
#include "core/native/native_document_io.h"
#include "core/services/io_result.h"
#include "core/services/run_state.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_file.h"
#include "export/pdf/pdf_file.h"
#include "export/svg/svg_file.h"
#include "export/tex/plain_tex_file.h"
#include "fuzz/fuzz_services.h"
#include "platform/clock_source.h"
#include "platform/fixed_clock_source.h"

namespace {

namespace fs = std::filesystem;

using file_writer = io_result (*)(ceqn_editor&, const fs::path&);
using file_reader = io_result (*)(const fs::path&, int32_t, std::string&);

struct exporter {
  const char* file_name;
  file_writer write;
  file_reader read_back;  // null: the file carries no equation
};

const std::array<exporter, 8> k_exporters = {{
    {"out.eps", write_eps_file, read_eps_native_data},
    {"out.pdf", write_pdf_file, read_pdf_native_data},
    {"out.svg", write_svg_file, read_svg_native_data},
    {"out.tex", write_plain_tex_file, nullptr},
    {"out.bmp", write_bmp_picture_file, read_bmp_picture_file},
    {"out.jpg", write_jpeg_picture_file, read_jpeg_picture_file},
    {"out.gif", write_gif_picture_file, read_gif_picture_file},
    {"out.png", write_png_picture_file, read_png_picture_file},
}};

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// The written file opens again as an equation whose native text is the one
// the document writes.
void check_carried_equation(const exporter& e, ceqn_editor& doc, const fs::path& file) {
  if (e.read_back == nullptr) return;
  std::string carried;
  check(e.read_back(file, 0, carried).succeeded());
  check(carried == write_native_document(doc));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The picture writers encode through files of the user's Temporary folder.
  fuzz_services::scratch_home();
  fuzz_services::quiet();
  fuzz_services::box_glyph_fonts();
  // The carried text is compared with the document's: one date for both.
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(vq::platform::local_time{2026, 1, 2}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ceqn_editor doc;
  if (read_native_document(doc, text)) {
    doc.relayout_full(doc.root);
    const exporter& e = k_exporters[size % k_exporters.size()];
    const fs::path file = fuzz_services::scratch_folder() / e.file_name;
    if (e.write(doc, file).succeeded()) check_carried_equation(e, doc, file);
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  reset_run_state();
  return 0;
}
