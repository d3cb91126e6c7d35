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

// The name of the entity reference "&name;" at `value[at]`, with `end` at its
// ';'; empty when there is none.
std::string_view entity_reference(std::string_view value, size_t at, size_t& end) {
  size_t i = at + 1;
  if (i >= value.size() || !is_name_start(value[i])) return {};
  while (i < value.size() && is_name_char(value[i])) ++i;
  if (i >= value.size() || value[i] != ';') return {};
  end = i;
  return value.substr(at + 1, i - at - 1);
}

// Whether a replacement text reads the same written where its reference
// stands, in content and in attribute values alike: no markup, no quote,
// references to entities by name only, and character references only to
// characters that are neither markup nor white space (which attribute values
// would normalise).
bool plain_replacement(std::string_view value) {
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '<' || c == '%' || c == '"' || c == '\'') return false;
    if (c != '&') continue;
    size_t end = 0;
    if (!entity_reference(value, i, end).empty()) {
      i = end;
      continue;
    }
    const int64_t code = character_reference(value, i, end);
    if (code <= 0x20 || code == '<' || code == '&') return false;
    i = end;
  }
  return true;
}

// Puts replacement texts in place, the references inside them too, within
// the budget.
class expander {
 public:
  expander(const entity_table& entities, const entity_budget& budget, size_t document_size, std::string& out)
      : entities_(entities), budget_(budget), limit_(document_size + budget.bytes), out_(out) {}

  // Appends the text of the entity `name` declares; false past the budget.
  // Names the subset does not declare are left to the parser.
  bool put_entity(std::string_view name, size_t depth) {
    const auto found = entities_.find(name);
    if (found == entities_.end()) {
      out_ += '&';
      out_.append(name);
      out_ += ';';
      return true;
    }
    if (++references_ > budget_.references || depth > budget_.depth) return false;
    const std::string_view value = found->second;
    for (size_t at = 0; at < value.size();) {
      const size_t amp = value.find('&', at);
      out_.append(value.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
      if (out_.size() > limit_) return false;
      if (amp == std::string_view::npos) break;
      size_t end = 0;
      const std::string_view inner = entity_reference(value, amp, end);
      if (inner.empty()) {  // a character reference, copied as written
        end = value.find(';', amp);
        out_.append(value.substr(amp, end + 1 - amp));
      } else if (!put_entity(inner, depth + 1)) {
        return false;
      }
      at = end + 1;
    }
    return true;
  }

 private:
  const entity_table& entities_;
  const entity_budget& budget_;
  const size_t limit_;
  std::string& out_;
  size_t references_ = 0;
};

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
// False past the budget.
bool write_body(reader& r, expander& put, std::string& out) {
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
    size_t end = 0;
    const std::string_view name = entity_reference(r.text, next, end);
    if (name.empty()) {
      r.at = next + 1;
      out += '&';
      continue;
    }
    if (!put.put_entity(name, 1)) return false;
    r.at = end + 1;
  }
  return true;
}

}  // namespace

entity_inlining inline_internal_entities(const std::string& xml, const entity_budget& budget, std::string& out) {
  const size_t doctype = xml.find(k_doctype);
  if (doctype == std::string::npos) return entity_inlining::left;
  reader r{xml, doctype};
  if (!read_doctype_head(r)) return entity_inlining::left;
  const size_t subset = r.at - 1;
  entity_table entities;
  if (!read_subset(r, entities)) return entity_inlining::left;
  std::string text;
  text.reserve(xml.size());
  text.append(xml, 0, subset);
  text += '>';
  expander put(entities, budget, xml.size(), text);
  if (!write_body(r, put, text) || text.size() > xml.size() + budget.bytes) return entity_inlining::refused;
  out = std::move(text);
  return entity_inlining::inlined;
}
