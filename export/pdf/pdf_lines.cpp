/*
 * Cuts EPS text into lines ended by a carriage return, lines into tokens, and tokens into numbers.
 */
#include "export/pdf/pdf_lines.h"

#include <cmath>
#include <cstdlib>

bool pdf_read_line(const std::string& text, size_t& pos, std::string& line) {
  if (pos == std::string::npos || pos >= text.size()) return false;
  const size_t cr = text.find('\r', pos);
  if (cr == std::string::npos) {
    line = text.substr(pos);
    // npos marks the text as used up, so the next call returns false.
    pos = std::string::npos;
  } else {
    line = text.substr(pos, cr - pos);
    pos = cr + 1;
  }
  return true;
}

pdf_tokens pdf_split_tokens(const std::string& line) {
  pdf_tokens out;
  size_t start = 0;
  while (true) {
    const size_t blank = line.find(' ', start);
    if (blank == std::string::npos) {
      // An empty line still gives one empty token, so callers may use the first and last token
      // unchecked.
      if (start < line.size() || out.empty()) out.push_back(line.substr(start));
      return out;
    }
    out.push_back(line.substr(start, blank - start));
    start = blank + 1;
  }
}

double pdf_number(const std::string& token) {
  const double v = std::strtod(token.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}
