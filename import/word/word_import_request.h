#pragma once
// The arguments every Word reader takes (folders end with "/").
#include <cstdint>
#include <string>
#include <vector>

class word_import_log;

struct word_import_request {
  std::string source_path;
  std::string output_folder;
  std::string image_folder;
  std::string output_name;
  bool extract_images = false;
  bool rename = false;
  int16_t compact_word = 1;
  int16_t platform_word = 0;
  std::string mathml_dtd_path;  // package documents only
  word_import_log* log = nullptr;
  std::vector<std::string>* output_list = nullptr;  // may be null
  // When given, the equations stay in memory: their texts, in the order of
  // `output_list`, and no equation file is written.
  std::vector<std::string>* output_texts = nullptr;
};
