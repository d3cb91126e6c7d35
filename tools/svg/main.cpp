// svg: writes a native equation text as an SVG picture (UTF-8, the equation's
// native text in its carrier comment, the fonts it uses embedded as the
// settings say).
//
//   svg INPUT.vqf OUTPUT.svg
//
// A text that is not a native equation gives a message and exit status 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: svg INPUT.vqf OUTPUT.svg\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "svg: cannot open %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ceqn_editor doc;
  if (!read_native_document(doc, text)) {
    std::fprintf(stderr, "svg: %s is not a valid native equation text\n", argv[1]);
    return 1;
  }
  if (!write_svg_file(doc, argv[2]).succeeded()) {
    std::fprintf(stderr, "svg: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
