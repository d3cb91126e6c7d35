#include <string>

#include "convert/tree/entry/conversion_entry_points.h"

namespace {

// A backslash command anywhere ("a\ b+\frac{1}{2}": the fraction makes it
// LaTeX, whatever the first backslash is followed by; a backslash before a
// blank or a digit is AsciiMath's too), or a braced script ("a_{n+1}":
// AsciiMath groups with parentheses and would show the braces).
bool has_latex_markup(const std::string& text) {
  for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
    if (at + 1 >= text.size()) return true;
    const char next = text[at + 1];
    if (next != ' ' && !(next >= '0' && next <= '9')) return true;
  }
  return text.find("_{") != std::string::npos || text.find("^{") != std::string::npos;
}

// AsciiMath between backquotes ("`x^2`"): a pair of backquotes outside
// braces, the first near the start. A backquote in a group is LaTeX's text
// ("\text{``a''}", "\overset{`}{a}"), and one after a backslash its grave
// accent ("\`a").
bool has_asciimath_backquotes(const std::string& text) {
  int depth = 0;
  size_t backslashes = 0;
  size_t first = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool escaped = backslashes % 2 == 1;
    backslashes = c == '\\' ? backslashes + 1 : 0;
    if (escaped) continue;
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    if (c != '`' || depth != 0) continue;
    if (first != std::string::npos) return true;
    if (i >= 100) return false;
    first = i;
  }
  return false;
}

}  // namespace

bool is_latex_text(const std::string& text) {
  if (text.find("amath") != std::string::npos) return false;
  if (text.find('$') == std::string::npos && has_asciimath_backquotes(text)) return false;
  ImportSettings settings;
  settings.First = 1;
  settings.Platform = 0;
  settings.CreatorVersion = 842;
  // Math segments make a text LaTeX, and so does damage to them (a segment
  // that never closes, bytes no text holds): the LaTeX reader says what it is.
  uint16_t count = 0;
  if (!count_tex_math(text, settings, count, 0) || count != 0) return true;
  return has_latex_markup(text);
}
