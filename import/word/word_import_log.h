#pragma once
// What one Word import did: the last error code stored and, when the batch run
// keeps a log, the lines the importer recorded.
#include <cstdint>
#include <string>
#include <vector>

class word_import_log {
 public:
  explicit word_import_log(bool enabled) : enabled_(enabled ? 1 : 0) {}

  int32_t code = 0;
  int32_t* code_slot() { return &code; }

  void begin_file(const std::string& path);
  void output_line(const std::string& path);
  void rename_lines(const std::string& old_path, const std::string& new_path);
  void message(const std::string& text);
  // Every line followed by "\n", also when recording is off.
  std::string text() const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void add(std::string line);
  int32_t enabled_;
  std::vector<std::string> lines_;
};

// The text of an error code; "" for 0 and for unknown codes.
const char* word_import_error_text(int32_t code);
