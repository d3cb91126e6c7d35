#pragma once
// What one Word import did: the last error code stored and, when the batch run
// keeps a log, the lines the importer recorded.
#include <cstdint>
#include <string>
#include <vector>

// The line for a picture a reader could not write: of a format it does not
// write, not found, or not readable.
inline constexpr const char* k_unsupported_image = "This Image file format is not supported";

class word_import_log {
 public:
  explicit word_import_log(bool enabled) : enabled_(enabled ? 1 : 0) {}

  int32_t code = 0;
  int32_t* code_slot() { return &code; }

  void begin_file(const std::string& path);
  void output_line(const std::string& path);
  void rename_lines(const std::string& old_path, const std::string& new_path);
  void message(const std::string& text);
  // Equation `number` (the number of its file) the converter read: its
  // warnings become message lines naming it, and when they say that the
  // equation lost or replaced something its file is remembered.
  void equation_converted(int32_t number, const std::string& path);
  // Equation `number` could not be read: the message with the converter's
  // reason, naming the equation; counted.
  void equation_not_read(int32_t number, const std::string& text);
  // Equation `number` holds nothing (a word processor writes an equation
  // without content for an empty formula): skipped with a line that says so,
  // not counted as unread.
  void equation_empty(int32_t number);
  int32_t unreadable() const { return unreadable_; }
  // The limit every equation that could not be read passed, in words, when
  // they all passed the same one; empty otherwise.
  const std::string& shared_limit() const { return shared_limit_; }
  bool replaced_characters(const std::string& path) const;
  // Every line followed by "\n", also when recording is off.
  std::string text() const;
  // The same of the lines added since the last call: a log written as the
  // document is read.
  std::string take_new_text();
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void add(std::string line);
  int32_t enabled_;
  std::vector<std::string> lines_;
  size_t lines_taken_ = 0;
  int32_t unreadable_ = 0;
  std::string shared_limit_;
  std::vector<std::string> replaced_;
};

// What to say of MathType data the converter refused: that its version is not
// supported, or (any other fault) that the equation could not be read.
const char* mathtype_failure_message();

// The text of an error code; "" for 0 and for unknown codes.
const char* word_import_error_text(int32_t code);
