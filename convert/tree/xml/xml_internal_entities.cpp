#include "convert/tree/xml/xml_internal_entities.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "convert/tree/xml/xml_tag_scan.h"

namespace {

using entity_table = std::unordered_map<std::string_view, std::string_view>;

constexpr std::string_view k_doctype = "<!DOCTYPE";

// Constructs whose text holds no references: copied from opening to close.
constexpr std::pair<std::string_view, std::string_view> k_verbatim[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// A read position in the document; every step says whether it matched.
struct reader {
  std::string_view text;
  size_t at = 0;

  bool done() const { return at >= text.size(); }
  // Skips white space; true when there was some.
  bool space() {
    const size_t from = at;
    while (!done() && is_xml_space(text[at])) ++at;
    return at > from;
  }
  bool take(std::string_view word) {
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }
  // An ASCII name; documents with other names take the parser's own path.
  bool name(std::string_view& out) {
    if (done() || !is_name_start(text[at])) return false;
    const size_t from = at;
    while (!done() && is_name_char(text[at])) ++at;
    out = text.substr(from, at - from);
    return true;
  }
  bool quoted(std::string_view& out) {
    if (done() || (text[at] != '"' && text[at] != '\'')) return false;
    const size_t close = text.find(text[at], at + 1);
    if (close == std::string_view::npos) return false;
    out = text.substr(at + 1, close - at - 1);
    at = close + 1;
    return true;
  }
  // Moves past the next `end`; false when there is none.
  bool past(std::string_view end) {
    const size_t found = text.find(end, at);
    if (found == std::string_view::npos) return false;
    at = found + end.size();
    return true;
  }
};

// The code point of the character reference "&#...;" at `value[at]`, or -1.
int64_t character_reference(std::string_view value, size_t at, size_t& end) {
  end = value.find(';', at);
  if (end == std::string_view::npos || value.substr(at, 2) != "&#") return -1;
  const bool hex = value.substr(at + 2, 1) == "x";
  const size_t first = at + (hex ? 3 : 2);
  if (first >= end) return -1;
  int64_t code = 0;
  for (size_t i = first; i < end; ++i) {
    const char c = value[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return -1;
    code = code * (hex ? 16 : 10) + digit;
    if (code > 0x10FFFF) return -1;
  }
  return code;
}

// Whether a replacement text reads the same written where its reference
// stands, in content and in attribute values alike: no markup, no other
// reference, no quote, and character references only to characters that are
// neither markup nor white space (which attribute values would normalise).
bool plain_replacement(std::string_view value) {
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '<' || c == '%' || c == '"' || c == '\'') return false;
    if (c != '&') continue;
    size_t end = 0;
    const int64_t code = character_reference(value, i, end);
    if (code <= 0x20 || code == '<' || code == '&') return false;
    i = end;
  }
  return true;
}

// "<!DOCTYPE name [SYSTEM "…" | PUBLIC "…" "…"]" up to its '['.
bool read_doctype_head(reader& r) {
  std::string_view word;
  if (!r.take(k_doctype) || !r.space() || !r.name(word)) return false;
  r.space();
  if (r.take("SYSTEM")) {
    if (!r.space() || !r.quoted(word)) return false;
  } else if (r.take("PUBLIC")) {
    if (!r.space() || !r.quoted(word) || !r.space() || !r.quoted(word)) return false;
  }
  r.space();
  return r.take("[");
}

// The internal subset up to and past the DOCTYPE's closing '>'.
bool read_subset(reader& r, entity_table& entities) {
  for (;;) {
    r.space();
    if (r.take("]")) break;
    if (r.take("<!--")) {
      if (!r.past("-->")) return false;
      continue;
    }
    std::string_view name, value;
    if (!r.take("<!ENTITY") || !r.space() || !r.name(name) || !r.space() || !r.quoted(value)) return false;
    r.space();
    if (!r.take(">") || !plain_replacement(value)) return false;
    entities.emplace(name, value);  // the first declaration of a name binds
  }
  r.space();
  return r.take(">");
}

// Copies the document from `r.at` with the table's references replaced;
// comments, CDATA sections and processing instructions are copied as they are.
bool write_body(reader& r, const entity_table& entities, size_t max_references, std::string& out) {
  size_t replaced = 0;
  while (!r.done()) {
    const size_t next = r.text.find_first_of("<&", r.at);
    if (next == std::string_view::npos) {
      out.append(r.text.substr(r.at));
      break;
    }
    out.append(r.text.substr(r.at, next - r.at));
    r.at = next;
    if (r.text[next] == '<') {
      r.at = next + 1;
      for (const auto& [open, close] : k_verbatim) {
        if (!r.take(open.substr(1))) continue;
        if (!r.past(close)) r.at = r.text.size();  // unclosed: the parser reports it
        break;
      }
      out.append(r.text.substr(next, r.at - next));
      continue;
    }
    std::string_view name;
    ++r.at;
    const auto found = r.name(name) && r.take(";") ? entities.find(name) : entities.end();
    if (found == entities.end()) {
      r.at = next + 1;
      out += '&';
      continue;
    }
    if (++replaced > max_references) return false;
    out.append(found->second);
  }
  return true;
}

}  // namespace

bool inline_internal_entities(const std::string& xml, std::size_t max_references, std::string& out) {
  const size_t doctype = xml.find(k_doctype);
  if (doctype == std::string::npos) return false;
  reader r{xml, doctype};
  if (!read_doctype_head(r)) return false;
  const size_t subset = r.at - 1;
  entity_table entities;
  if (!read_subset(r, entities)) return false;
  std::string text;
  text.reserve(xml.size());
  text.append(xml, 0, subset);
  text += '>';
  if (!write_body(r, entities, max_references, text)) return false;
  out = std::move(text);
  return true;
}
