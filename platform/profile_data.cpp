/*
 * Keeps a profile as an ordered list of sections, each an ordered list of key and value texts, and
 * converts it to and from INI text. Lookups scan from the front and compare names without regard
 * to case; writing goes through the same comparison, so another spelling of a known key overwrites
 * its value. The writer escapes whatever the reader would take for syntax or trim away. The reader
 * finds unescaped delimiters first, then trims, and unescapes last; changing that order would
 * break the round trip.
 */
#include "platform/profile_data.h"

#include <algorithm>
#include <cctype>

namespace vq::platform {
namespace {

// The size test comes first because std::equal is given no end for b.
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, and a plain char from 0x80
           // up may be negative.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Bytes that would change the meaning of a line, and spaces at either end (which the
// reader trims), written as escapes.
void append_escaped(std::string& out, std::string_view text) {
  static constexpr char k_hex[] = "0123456789ABCDEF";
  static constexpr std::string_view k_syntax = "=[];#";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<unsigned char>(c);
    // Escaping just the outermost space is enough: two spaces before "a" become "\x20 a", and trim
    // stops at the backslash.
    const bool edge_space = c == ' ' && (i == 0 || i + 1 == text.size());
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (k_syntax.find(c) != std::string_view::npos) {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F || edge_space) {
      // A tab takes this path too and becomes \x09, so trim cannot remove it. Two digits are
      // written even for small values, because unescape reads exactly two.
      out += "\\x";
      out += k_hex[b >> 4];
      out += k_hex[b & 0xF];
    } else {
      out += c;
    }
  }
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes append_escaped. An escape it does not know is kept as written.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char e = text[i + 1];
    if (e == 'n') {
      out += '\n', ++i;
    } else if (e == 'r') {
      out += '\r', ++i;
    } else if (e == 'x' && i + 3 < text.size() && hex_value(text[i + 2]) >= 0 &&
               hex_value(text[i + 3]) >= 0) {
      // For \x3D this gives 3 * 16 + 13 = 61, the '=' character. The index moves three on here and
      // one more in the loop header, past all four characters.
      out += char(hex_value(text[i + 2]) * 16 + hex_value(text[i + 3]));
      i += 3;
    } else if (e == '\\' || e == '=' || e == '[' || e == ']' || e == ';' || e == '#') {
      out += e, ++i;
    } else {
      // Only the backslash is written; the next round copies the character after it as ordinary
      // text, so \q stays \q.
      out += '\\';
    }
  }
  return out;
}

// The text without the spaces and tabs around it (hand-edited files write "key = value").
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Position of the first unescaped c at or after from, or npos.
std::size_t find_unescaped(std::string_view line, char c, std::size_t from = 0) {
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == '\\') {
      // Steps over the escaped character as well: in a\=b=c the '=' at index 2 is passed and index
      // 4 is returned.
      ++i;
    } else if (line[i] == c) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

// The pointer leads into sections_ and holds only until that vector grows.
profile_data::section* profile_data::find_section(std::string_view name) {
  for (auto& s : sections_) {
    if (same_name(s.name, name)) return &s;
  }
  return nullptr;
}

const profile_data::section* profile_data::find_section(std::string_view name) const {
  return const_cast<profile_data*>(this)->find_section(name);
}

std::optional<std::string> profile_data::get(std::string_view section, std::string_view key) const {
  const auto* s = find_section(section);
  if (s == nullptr) return std::nullopt;
  for (const auto& [k, v] : s->values) {
    if (same_name(k, key)) return v;
  }
  return std::nullopt;
}

void profile_data::set(std::string_view section, std::string_view key, std::string_view value) {
  auto* s = find_section(section);
  if (s == nullptr) {
    // push_back may move the sections, so s is taken from the vector afterwards.
    sections_.push_back({std::string(section), {}});
    s = &sections_.back();
  }
  for (auto& [k, v] : s->values) {
    if (same_name(k, key)) {
      // The key keeps the place and spelling of its first writing; only the value changes.
      v.assign(value);
      return;
    }
  }
  s->values.emplace_back(std::string(key), std::string(value));
}

std::string profile_data::to_ini() const {
  std::string out;
  for (const auto& s : sections_) {
    out += '[';
    append_escaped(out, s.name);
    out += "]\n";
    for (const auto& [k, v] : s.values) {
      append_escaped(out, k);
      out += '=';
      append_escaped(out, v);
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

profile_data profile_data::from_ini(std::string_view text, std::size_t* bad_lines) {
  profile_data data;
  std::size_t bad = 0;
  std::string current;
  bool in_section = false;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    // On a last line without a newline nl is npos: substr takes the rest, and the next statement
    // empties text, which ends the loop.
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // A header is "[name]" with its first unescaped ']' last on the line.
      if (find_unescaped(line, ']', 1) != line.size() - 1) {
        ++bad;
        // Keys below a broken header are counted as bad too, rather than landing in the section
        // before it.
        in_section = false;
        continue;
      }
      current = unescape(trim(line.substr(1, line.size() - 2)));
      in_section = true;
      // Adding the section here keeps one that has no keys. A repeated header adds nothing, and
      // its keys join the earlier section.
      if (data.find_section(current) == nullptr) data.sections_.push_back({current, {}});
      continue;
    }
    const std::size_t eq = find_unescaped(line, '=');
    if (!in_section || eq == std::string_view::npos) {
      ++bad;
      continue;
    }
    // Later '=' characters belong to the value: a=b=c gives key "a" and value "b=c". When a key is
    // repeated, the last value wins.
    data.set(current, unescape(trim(line.substr(0, eq))), unescape(trim(line.substr(eq + 1))));
  }
  if (bad_lines != nullptr) *bad_lines = bad;
  return data;
}

}  // namespace vq::platform
