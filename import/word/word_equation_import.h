#pragma once
// Extracts every equation of a Word document (".doc" or ".docx", any case) as
// a file of its own in the output folder (name + "_" + n + ".tmp"), and with
// `extract_images` the picture Word shows for it into the image folder. The
// full paths of the equation files go to `output_list` in the order written;
// they belong to the caller. With `output_texts` no equation file is written:
// the texts go there, in the order of the paths in `output_list`, which then
// only name them (the batch conversion converts them from memory instead of
// writing, reading and deleting a file for each). On false the log's code
// names the failure.
#include <cstdint>
#include <string>
#include <vector>

class word_import_log;

bool word_equation_import(const std::string& source_path, const std::string& output_folder,
                          const std::string& image_folder, const std::string& output_name, bool extract_images,
                          bool rename, int16_t compact_word, int16_t platform_word,
                          const std::string& mathml_dtd_path, word_import_log* log,
                          std::vector<std::string>* output_list, std::vector<std::string>* output_texts = nullptr);
