#pragma once
// A text built line by line with a fixed line end (the native header, settings
// and content blocks use LF; the LaTeX document its configured line end).
#include <string>

class CMlLineString {
 public:
  explicit CMlLineString(std::string line_end) : line_end_(std::move(line_end)) {}

  void AddLine(const std::string& text) {
    text_ += text;
    text_ += line_end_;
  }
  // keyword "(" value ")" and the line end.
  void AddCommand(const std::string& keyword, const std::string& value) {
    AddLine(keyword + "(" + value + ")");
  }
  const std::string& GetText() const { return text_; }

 private:
  std::string line_end_;
  std::string text_;
};
