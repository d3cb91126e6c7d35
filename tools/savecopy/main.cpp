// savecopy: writes a native equation text as File > Save Copy As writes it,
// through the writer registered for the output's extension.
//
//   savecopy INPUT.vqf OUTPUT.(png|bmp|jpg|gif|eps|pdf|svg|wmf|...)
//
// The user's settings (export resolution, picture options) apply as in the
// program. A text that is not a native equation, or an extension of no kind,
// gives a message and exit status 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/core/io/document_formats.h"
#include "app/core/io/save_types.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_editor.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: savecopy INPUT.vqf OUTPUT.ext\n", stderr);
    return 2;
  }
  const std::string input = argv[1], output = argv[2];
  const std::optional<save_type> type = save_type_of_path(output);
  if (!type) {
    std::fprintf(stderr, "savecopy: %s names no kind of file to save\n", output.c_str());
    return 1;
  }
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "savecopy: cannot open %s\n", input.c_str());
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ceqn_editor doc;
  if (!read_native_document(doc, text)) {
    std::fprintf(stderr, "savecopy: %s is not a valid native equation text\n", input.c_str());
    return 1;
  }
  const io_result written = get_document_formats().write(*type, doc, output);
  if (!written.succeeded()) {
    std::fprintf(stderr, "savecopy: cannot write %s%s%s\n", output.c_str(), written.message.empty() ? "" : ": ",
                 written.message.c_str());
    return 1;
  }
  return 0;
}
