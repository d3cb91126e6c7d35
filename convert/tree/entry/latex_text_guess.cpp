#include <cctype>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"

bool is_latex_text(const std::string& text) {
  if (text.find("amath") != std::string::npos) return false;
  if (text.find('$') == std::string::npos) {
    size_t quote = text.find('`');
    if (quote != std::string::npos && quote < 100 && text.find('`', quote + 1) != std::string::npos) {
      return false;  // AsciiMath between backquotes
    }
  }
  ImportSettings settings;
  settings.First = 1;
  settings.Platform = 0;
  settings.CreatorVersion = 842;
  uint16_t count = 0;
  if (count_tex_math(text, settings, count, 0) && count != 0) return true;
  size_t backslash = text.find('\\');
  // Without a command, a script of a braced group ("a_{n+1}") is LaTeX:
  // AsciiMath groups with parentheses and shows braces.
  if (backslash == std::string::npos) {
    return text.find("_{") != std::string::npos || text.find("^{") != std::string::npos;
  }
  if (backslash + 1 >= text.size()) return true;
  unsigned char next = static_cast<unsigned char>(text[backslash + 1]);
  return !(next == ' ' || std::isdigit(next));
}
