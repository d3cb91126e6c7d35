// pdf: writes a native equation text as a PDF file (the equation's EPS
// replayed through libharu, the EPS data block appended).
//
//   pdf INPUT.vqf OUTPUT.pdf
//
// A text that is not a native equation gives a message and exit status 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_writer.h"
#include "export/pdf/cpdf_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: pdf INPUT.vqf OUTPUT.pdf\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pdf: cannot open %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ceqn_editor doc;
  if (!read_native_document(doc, text)) {
    std::fprintf(stderr, "pdf: %s is not a valid native equation text\n", argv[1]);
    return 1;
  }
  eps_options options = eps_options::from_user_settings();
  options.color_mode = 2;
  options.warn = [](const std::string& message) { std::fprintf(stderr, "pdf: %s\n", message.c_str()); };
  std::string eps;
  std::string body;
  if (!write_eps(&doc, eps, &body, options)) {
    std::fprintf(stderr, "pdf: cannot write the equation of %s\n", argv[1]);
    return 1;
  }
  cpdf_writer writer(std::move(eps), std::move(body));
  if (!writer.write_pdf(argv[2])) {
    std::fprintf(stderr, "pdf: error %d: %s\n", writer.error_number(), writer.error_text().c_str());
    return 1;
  }
  return 0;
}
