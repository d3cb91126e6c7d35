#pragma once
// Tool bars kept as data (resources/toolbars/<id>.txt): the buttons after the
// edit bar's boxes, each a command and a picture description.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct toolbar_button {
  std::int32_t command = 0;   // 0 for a separator
  std::string kind;           // "art", "text", "lines"
  std::string glyph;          // the theme picture's name, the letter, or the alignment
  std::string style;          // "bold", "italic", "plain", "colour" (text pictures)
};

std::optional<std::vector<toolbar_button>> parse_toolbar(std::string_view text);
std::optional<std::vector<toolbar_button>> load_toolbar(std::int32_t id);
