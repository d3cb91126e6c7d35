#pragma once
// Extracts every equation of a Word document (".doc" or ".docx", any case) as
// a file of its own in the output folder (name + "_" + n + ".tmp"), and with
// `extract_images` the picture Word shows for it into the image folder. The
// full paths of the equation files go to `output_list` in the order written;
// they belong to the caller. With `take_equation` no equation file is written:
// each equation goes there as soon as it is read, under the path that then
// only names it (the batch conversion converts it from memory and writes its
// output before the next is read). On false the log's code names the failure.
#include <cstdint>
#include <string>
#include <vector>

#include "import/word/word_import_request.h"

class word_import_log;

bool word_equation_import(const std::string& source_path, const std::string& output_folder,
                          const std::string& image_folder, const std::string& output_name, bool extract_images,
                          bool rename, int16_t compact_word, int16_t platform_word,
                          const std::string& mathml_dtd_path, word_import_log* log,
                          std::vector<std::string>* output_list, const word_equation_sink& take_equation = {});
