/*
 * Builds the id-to-text map once, on the first lookup, from the embedded resources whose path
 * begins with "strings/", and answers later lookups from it. Each line passes through
 * parse_string_line, which splits off the id and unescapes the rest.
 */
#include "app/string_table.h"

#include <map>

#include "platform/resources/embedded_resources.h"

namespace {

std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept as it is.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    switch (s[++i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += s[i]; break;  // \\ and \"
    }
  }
  return out;
}

const std::map<std::int32_t, std::string>& table() {
  static const std::map<std::int32_t, std::string> t = [] {
    std::map<std::int32_t, std::string> m;
    for (const auto& row : vq::platform::all_resources()) {
      const std::string_view path = row.path;
      if (!path.starts_with("strings/")) continue;
      const std::string_view text(reinterpret_cast<const char*>(row.bytes), row.size);
      // emplace leaves an existing id alone, which is what makes the first text win, across files
      // too.
      parse_string_table(text, [&](std::int32_t id, std::string value) { m.emplace(id, std::move(value)); });
    }
    return m;
  }();
  return t;
}

}  // namespace

bool parse_string_line(std::string_view line, std::int32_t& id, std::string& text) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line[0] == '#') return false;
  std::size_t i = 0;
  std::int64_t value = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9' && value < (1 << 30)) {
    value = value * 10 + (line[i] - '0');
    ++i;
  }
  // "12" alone is refused, while "12 " is an entry with empty text.
  if (i == 0 || i >= line.size() || line[i] != ' ') return false;
  id = static_cast<std::int32_t>(value);
  text = unescape(line.substr(i + 1));
  return true;
}

const std::string& load_string(std::int32_t id) {
  // Static, so the returned reference stays valid.
  static const std::string empty;
  const auto& t = table();
  const auto it = t.find(id);
  return it == t.end() ? empty : it->second;
}
