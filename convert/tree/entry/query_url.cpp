#include <string>

#include "convert/tree/entry/conversion_entry_points.h"

namespace {

// Scheme and host of the Wolfram Alpha query page.
constexpr const char* k_query_address = "https://www.wolframalpha.com/input/?i=";

std::string trim_blanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
}

bool is_letter_or_digit(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool build_query_url(const std::string& vqf, std::string& url, const AsciiMathExportSettings& options) {
  std::string query;
  if (!convert_vqf_to_query_text(vqf, query, options)) return false;
  query = trim_blanks(query);
  if (query.empty()) return true;
  replace_all(query, "( ", "(");
  replace_all(query, " )", ")");
  std::string address = k_query_address;
  static const char k_hex[] = "0123456789ABCDEF";
  // Everything but letters and digits is percent-encoded: all punctuation, and
  // also control bytes and bytes of 127 and above, so that the address handed
  // to the browser is always a plain, valid URL.
  for (unsigned char c : query) {
    if (c == ' ') {
      address += '+';
    } else if (is_letter_or_digit(c)) {
      address += static_cast<char>(c);
    } else {
      address += '%';
      address += k_hex[c >> 4];
      address += k_hex[c & 0xF];
    }
  }
  url = address;
  return true;
}
