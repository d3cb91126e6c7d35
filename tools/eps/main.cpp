// eps: writes a native equation text as an EPS file.
//
//   eps [--dos] [--rgb] [--by-run] INPUT.vqf OUTPUT.eps
//
// --dos wraps the EPS into a DOS EPS binary with a TIFF preview; --rgb
// writes RGB instead of CMYK colours; --by-run joins runs of characters.
// A text that is not a native equation gives a message and exit status 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_dos.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "platform/paths.h"

namespace {

int usage() {
  std::fputs("usage: eps [--dos] [--rgb] [--by-run] INPUT.vqf OUTPUT.eps\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input;
  std::string output;
  bool dos = false;
  eps_options options = eps_options::from_user_settings();
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--dos") {
      dos = true;
    } else if (a == "--rgb") {
      options.rgb_color = true;
    } else if (a == "--by-run") {
      options.by_char = false;
    } else if (input.empty()) {
      input = a;
    } else if (output.empty()) {
      output = a;
    } else {
      return usage();
    }
  }
  if (input.empty() || output.empty()) return usage();
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "eps: cannot open %s\n", input.c_str());
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ceqn_editor doc;
  if (!read_native_document(doc, text)) {
    std::fprintf(stderr, "eps: %s is not a valid native equation text\n", input.c_str());
    return 1;
  }
  options.warn = [](const std::string& message) { std::fprintf(stderr, "eps: %s\n", message.c_str()); };
  std::string eps;
  if (!write_eps(&doc, eps, nullptr, options)) {
    std::fprintf(stderr, "eps: cannot write the equation of %s\n", input.c_str());
    return 1;
  }
  {
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(eps.data(), static_cast<std::streamsize>(eps.size()));
    if (!out) {
      std::fprintf(stderr, "eps: cannot write %s\n", output.c_str());
      return 1;
    }
  }
  if (dos) {
    const std::filesystem::path tiff = vq::platform::unique_temp_file("eps-preview-", ".tif");
    const bool preview = !tiff.empty() && write_eps_tiff_preview(doc, tiff);
    const bool ok = write_dos_eps_binary(output, {}, preview ? tiff : std::filesystem::path());
    if (!tiff.empty()) std::filesystem::remove(tiff);
    if (!ok) {
      std::fprintf(stderr, "eps: cannot write the DOS EPS %s\n", output.c_str());
      return 1;
    }
  }
  return 0;
}
