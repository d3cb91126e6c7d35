/*
 * Chooses the reader by the file's extension, hands it the arguments bundled as one request and
 * returns its result. The file is announced in the log first, so a refused one is named there too.
 */
#include "import/word/word_equation_import.h"

#include <cctype>

#include "import/word/doc_importer.h"
#include "import/word/docx_importer.h"
#include "import/word/word_import_log.h"
#include "import/word/word_import_request.h"

bool word_equation_import(const std::string& source_path, const std::string& output_folder,
                          const std::string& image_folder, const std::string& output_name, bool extract_images,
                          bool rename, int16_t compact_word, int16_t platform_word,
                          const std::string& mathml_dtd_path, word_import_log* log,
                          std::vector<std::string>* output_list, const word_equation_sink& take_equation) {
  log->begin_file(source_path);
  const size_t dot = source_path.find_last_of('.');
  // Without a dot the extension is empty, and a dot in a folder name ("a.b/file" gives ".b/file")
  // matches neither reader; both end in code 11.
  std::string ext = dot == std::string::npos ? std::string() : source_path.substr(dot);
  // The cast matters: tolower is undefined for a negative char, which a byte of a UTF-8 name can
  // be.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  word_import_request request{source_path, output_folder, image_folder, output_name, extract_images,
                              rename,      compact_word,  platform_word, mathml_dtd_path, log, output_list,
                              take_equation};
  if (ext == ".doc") {
    request.mathml_dtd_path.clear();
    return doc_importer(std::move(request)).run();
  }
  if (ext == ".docx") return docx_importer(std::move(request)).run();
  log->code = 11;
  return false;
}
