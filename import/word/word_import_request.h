#pragma once
// The arguments every Word reader takes (folders end with "/").
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class word_import_log;

// Takes each equation of a document as soon as it is read: the path its file
// would have had, and its text.
using word_equation_sink = std::function<void(const std::string& path, std::string text)>;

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
  // When given, no equation file is written: each equation goes here as it is read.
  word_equation_sink take_equation;
};
