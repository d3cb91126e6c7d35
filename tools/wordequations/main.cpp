// wordequations DOCUMENT.doc|.docx FOLDER
// Takes the equations out of a Word document as the batch conversion does and
// writes each as FOLDER/<n>.vqf (n the equation's number in the document), in
// the form the editor saves; prints the importer's log and one line per file.
// Exit status 1 when the document cannot be read. The process treats its heap as
// the editor's does.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "import/word/word_equation_import.h"
#include "import/word/word_import_log.h"
#include "platform/file_bytes.h"
#include "platform/process_memory.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  vq::platform::keep_freed_memory();  // as the editor's process, whose batch workers import Word documents
  if (argc != 3) {
    std::cerr << "usage: wordequations DOCUMENT.doc|.docx FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[2];
  const fs::path scratch = folder / ".import";
  word_import_log log(true);
  std::vector<std::string> files;
  const bool ok = word_equation_import(argv[1], scratch.string(), (scratch / "images").string(), "eq", false, true,
                                       1, 0, "", &log, &files);
  std::cout << log.text();
  for (const std::string& file : files) {
    const std::string stem = fs::path(file).stem().string();
    const fs::path out = folder / (stem.substr(stem.rfind('_') + 1) + ".vqf");
    const auto bytes = vq::platform::read_file_bytes(file, 64u << 20);
    ceqn doc;
    if (bytes && read_native_document(doc, *bytes)) {
      std::ofstream(out, std::ios::binary) << write_native_document(doc);
      std::cout << out.string() << "\n";
    } else {
      std::cout << out.string() << ": not an equation the editor reads\n";
    }
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  if (!ok) std::cerr << "wordequations: " << word_import_error_text(log.code) << "\n";
  return ok ? 0 : 1;
}
