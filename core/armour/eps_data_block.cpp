#include "core/armour/eps_data_block.h"

#include <algorithm>

namespace {

bool is_line_break(char c) { return c == '\r' || c == '\n'; }

// Walks the lines of a text: each CR and each LF ends a line, so CR LF leaves an empty
// line between them (which adds nothing to the block).
class line_walker {
 public:
  explicit line_walker(std::string_view text) : text_(text) {}

  // The next line, cut to the line limit; false at the end of the text. `broken` tells
  // whether a line break follows the line.
  bool next(std::string_view& line, bool& broken) {
    if (done_) return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !is_line_break(text_[pos_])) ++pos_;
    line = text_.substr(start, std::min<std::size_t>(pos_ - start, k_eps_data_line_limit));
    broken = pos_ < text_.size();
    if (broken) {
      ++pos_;  // one line-break character
    } else {
      done_ = true;
    }
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool done_ = false;
};

}  // namespace

bool is_eps_data_begin_line(std::string_view line) { return line.starts_with(k_eps_data_begin); }

bool is_eps_data_end_line(std::string_view line) { return line.starts_with(k_eps_data_end); }

bool extract_eps_native_data(std::string_view eps, std::string& out) {
  out.clear();
  if (eps.size() > std::size_t(k_eps_data_text_limit)) return false;
  line_walker lines(eps);
  std::string_view line;
  bool broken = false;
  bool found = false;
  while (lines.next(line, broken)) {
    // The begin line counts only when a line break follows it.
    if (broken && is_eps_data_begin_line(line)) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  while (lines.next(line, broken)) {
    if (is_eps_data_end_line(line)) break;
    if (line.size() > 3) out.append(line.substr(3));  // after the "%% " prefix
  }
  return true;
}

bool extract_eps_native_data(const char* eps, char* out, std::int32_t size) {
  if (eps == nullptr || out == nullptr || size < 0) return false;
  std::string digits;
  const bool found = extract_eps_native_data(std::string_view(eps, std::size_t(size)), digits);
  // The digits are never longer than the text they were taken from.
  std::copy(digits.begin(), digits.end(), out);
  out[digits.size()] = '\0';
  return found;
}

namespace {

bool starts_line(std::string_view file, std::size_t at) {
  return at == 0 || is_line_break(file[at - 1]);
}

// The block that begins at `at`: up to the end of its end line, or of the file.
bool extract_block_at(std::string_view file, std::size_t at, std::string& out) {
  std::size_t end = at;
  while ((end = file.find(k_eps_data_end, end + 1)) != std::string_view::npos) {
    if (starts_line(file, end)) break;
  }
  std::string_view block = file.substr(at);
  if (end != std::string_view::npos) {
    const std::size_t eol = file.find_first_of("\r\n", end);
    block = file.substr(at, (eol == std::string_view::npos ? file.size() : eol) - at);
  }
  return extract_eps_native_data(block, out);
}

}  // namespace

bool extract_first_native_data(std::string_view file, std::string& out) {
  out.clear();
  for (std::size_t at = file.find(k_eps_data_begin); at != std::string_view::npos;
       at = file.find(k_eps_data_begin, at + 1)) {
    if (starts_line(file, at)) return extract_block_at(file, at, out);
  }
  return false;
}

bool extract_trailing_native_data(std::string_view file, std::string& out) {
  out.clear();
  std::size_t at = file.rfind(k_eps_data_begin);
  while (at != std::string_view::npos) {
    if (starts_line(file, at)) return extract_block_at(file, at, out);
    if (at == 0) break;
    at = file.rfind(k_eps_data_begin, at - 1);
  }
  return false;
}

void write_eps_data_block(std::string_view digits, std::string& out) {
  out.append(k_eps_data_begin);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i % k_eps_data_digits_per_line == 0) out.append("\r%% ");
    out.push_back(digits[i]);
  }
  out.push_back('\r');
  out.append(k_eps_data_end);
  out.push_back('\r');
}
