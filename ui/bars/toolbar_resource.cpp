/*
 * Turns a tool bar's text into buttons, one line each, in the order of the text. Blank lines and
 * lines starting with '#' are skipped, and one malformed line rejects the whole text. A missing
 * resource gives the same empty result as a bad one.
 */
#include "ui/bars/toolbar_resource.h"

#include "platform/number_format.h"
#include "platform/resources/embedded_resources.h"

std::optional<std::vector<toolbar_button>> parse_toolbar(std::string_view text) {
  std::vector<toolbar_button> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    if (line == "-") {
      // A default button has command 0 and so stands for a separator; that is why ids of 0 or less
      // are refused below.
      out.push_back({});
      continue;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto id = vq::platform::parse_int32(line.substr(0, space));
    std::string_view picture = line.substr(space + 1);
    const std::size_t colon = picture.find(':');
    if (!id || *id <= 0 || colon == std::string_view::npos) return std::nullopt;
    toolbar_button b;
    b.command = *id;
    b.kind = picture.substr(0, colon);
    picture.remove_prefix(colon + 1);
    if (b.kind == "text") {
      // The last colon splits glyph from style, so the glyph may itself be a colon: "text:::bold"
      // gives ":" and "bold".
      const std::size_t second = picture.rfind(':');
      if (second == std::string_view::npos || second == 0) return std::nullopt;
      b.glyph = picture.substr(0, second);
      b.style = picture.substr(second + 1);
    } else if (b.kind == "art" || b.kind == "lines") {
      b.glyph = picture;
    } else {
      return std::nullopt;
    }
    out.push_back(b);
  }
  return out;
}

std::optional<std::vector<toolbar_button>> load_toolbar(std::int32_t id) {
  const auto text = vq::platform::find_text_resource("toolbars/" + std::to_string(id) + ".txt");
  if (!text) return std::nullopt;
  return parse_toolbar(*text);
}
