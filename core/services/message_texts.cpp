/*
 * Finds message texts by id in a map that is built from an embedded text resource at the first
 * request. A usable line holds a decimal id, a tab and the text with backslash escapes; other
 * lines are skipped silently. A missing resource leaves the map empty, and lookups then give empty
 * strings.
 */
#include "core/services/message_texts.h"

#include <charconv>
#include <map>
#include <string_view>

#include "platform/resources/embedded_resources.h"

namespace {

constexpr std::string_view k_resource = "strings/messages.txt";

std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const char next = text[++i];
    out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : next);
  }
  return out;
}

// The table, parsed once; it is read-only data, so it needs no reset.
const std::map<std::int32_t, std::string>& table() {
  static const std::map<std::int32_t, std::string> texts = [] {
    std::map<std::int32_t, std::string> out;
    const auto resource = vq::platform::find_text_resource(k_resource);
    if (!resource) return out;
    std::string_view rest = *resource;
    while (!rest.empty()) {
      const std::size_t eol = rest.find('\n');
      std::string_view line = rest.substr(0, eol);
      rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
      if (line.empty() || line.front() == '#') continue;
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) continue;
      std::int32_t id = 0;
      const auto [end, ec] = std::from_chars(line.data(), line.data() + tab, id);
      // The number must fill the whole field before the tab, so "12x" drops the line.
      if (ec != std::errc() || end != line.data() + tab) continue;
      // A later line with the same id replaces the earlier text.
      out[id] = unescape(line.substr(tab + 1));
    }
    return out;
  }();
  return texts;
}

}  // namespace

std::string load_message_text(std::int32_t id) {
  const auto& texts = table();
  const auto it = texts.find(id);
  return it == texts.end() ? std::string() : it->second;
}
