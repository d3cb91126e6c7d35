#include "convert/tree/xml/xml_internal_entities.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "convert/tree/xml/xml_tag_scan.h"
#include "platform/codepage.h"

namespace {

constexpr std::string_view k_doctype = "<!DOCTYPE";

// Names the parser knows without a declaration: no reference to them is counted.
constexpr std::string_view k_predefined[] = {"amp", "lt", "gt", "quot", "apos"};

// What an external parameter entity may bring in (the resolver serves the
// MathML entity DTD, of 2,120 declarations, or nothing): counted as declared.
constexpr std::size_t k_external_subset_declarations = 4096;

// Constructs whose text holds no references: copied from opening to close.
constexpr std::pair<std::string_view, std::string_view> k_verbatim[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

// Names as bytes: those of UTF-8 (or any 8-bit text) compare as written.
bool is_name_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

bool is_predefined(std::string_view name) {
  for (std::string_view p : k_predefined) {
    if (name == p) return true;
  }
  return false;
}

// A read position in the text; every step says whether it matched.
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

// The replacement text of an entity value as the parser makes it when the
// entity is declared: character references resolved (so that "&#38;" makes a
// reference of what follows it), references to entities kept. False for a
// value the parser refuses: a broken reference, or a parameter entity
// reference (which the internal subset may not hold inside a declaration).
bool replacement_text(std::string_view literal, std::string& out) {
  for (size_t i = 0; i < literal.size(); ++i) {
    const char c = literal[i];
    if (c == '%') return false;
    if (c != '&') {
      out += c;
      continue;
    }
    size_t end = 0;
    if (!entity_reference(literal, i, end).empty()) {
      out.append(literal.substr(i, end + 1 - i));
      i = end;
      continue;
    }
    const int64_t code = character_reference(literal, i, end);
    if (code <= 0) return false;
    vq::platform::append_utf8(out, static_cast<char32_t>(code));
    i = end;
  }
  return true;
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

struct declared_entity {
  std::string_view literal;  // as written
  std::string replacement;   // as the parser makes it
  bool external = false;
  bool plain = false;  // may be written in place as it is written
};

// What an internal subset declares, its parameter entities put in place.
struct declarations {
  // The first declaration of a name binds. The nodes stay where they are, so
  // that the declarations read from a parameter entity's text may point into it.
  std::unordered_map<std::string_view, declared_entity> general, parameter;
  std::vector<std::string_view> defaults;  // the attribute lists' default values
  bool only_plain_entities = true;         // nothing but plain general entities and comments
  size_t count = 0;
  size_t references = 0;  // of parameter entities
};

enum class subset_read { read, refused, unreadable };

// The declarations of an internal subset, one by one.
class subset_reader {
 public:
  subset_reader(declarations& d, const entity_budget& budget) : d_(d), budget_(budget) {}

  subset_read read(std::string_view text, size_t depth) {
    reader r{text};
    for (;;) {
      r.space();
      if (r.done()) return subset_read::read;
      if (r.take("<!--")) {
        if (!r.past("-->")) return subset_read::unreadable;
        continue;
      }
      if (r.take("%")) {
        const subset_read included = put_parameter_entity(r, depth);
        if (included != subset_read::read) return included;
        continue;
      }
      if (++d_.count > budget_.declarations) return subset_read::refused;
      bool read = false;
      if (r.take("<?")) {
        d_.only_plain_entities = false;
        read = r.past("?>");
      } else if (r.take("<!ENTITY")) {
        read = read_entity(r);
      } else if (r.take("<!ATTLIST")) {
        d_.only_plain_entities = false;
        read = read_markup_declaration(r, true);
      } else if (r.take("<!ELEMENT") || r.take("<!NOTATION")) {
        d_.only_plain_entities = false;
        read = read_markup_declaration(r, false);
      }
      if (!read) return subset_read::unreadable;
    }
  }

 private:
  // "%name;" between declarations: the entity's text read as declarations.
  subset_read put_parameter_entity(reader& r, size_t depth) {
    std::string_view name;
    if (!r.name(name) || !r.take(";")) return subset_read::unreadable;
    const auto found = d_.parameter.find(name);
    if (found == d_.parameter.end()) return subset_read::unreadable;  // declared before use, or not at all
    d_.only_plain_entities = false;
    if (++d_.references > budget_.references || depth > budget_.depth) return subset_read::refused;
    if (found->second.external) {
      d_.count += k_external_subset_declarations;
      return d_.count > budget_.declarations ? subset_read::refused : subset_read::read;
    }
    return read(found->second.replacement, depth + 1);
  }

  // "<!ENTITY [% ]name value-or-external-id>", past "<!ENTITY".
  bool read_entity(reader& r) {
    if (!r.space()) return false;
    bool parameter = false;
    if (r.take("%")) {
      if (!r.space()) return false;
      parameter = true;
    }
    std::string_view name, word;
    if (!r.name(name) || !r.space()) return false;
    declared_entity e;
    if (r.quoted(e.literal)) {
      if (!replacement_text(e.literal, e.replacement)) return false;
      e.plain = !parameter && plain_replacement(e.literal);
    } else {
      e.external = true;
      if (r.take("SYSTEM")) {
        if (!r.space() || !r.quoted(word)) return false;
      } else if (r.take("PUBLIC")) {
        if (!r.space() || !r.quoted(word) || !r.space() || !r.quoted(word)) return false;
      } else {
        return false;
      }
      if (r.space() && !parameter && r.take("NDATA")) {
        if (!r.space() || !r.name(word)) return false;
      }
    }
    r.space();
    if (!r.take(">")) return false;
    if (!e.plain) d_.only_plain_entities = false;
    (parameter ? d_.parameter : d_.general).emplace(name, std::move(e));
    return true;
  }

  // An attribute list, element or notation declaration up to its '>'; the
  // quoted values of an attribute list are its defaults.
  bool read_markup_declaration(reader& r, bool attribute_list) {
    while (!r.done()) {
      const char c = r.text[r.at];
      if (c == '>') {
        ++r.at;
        return true;
      }
      if (c == '"' || c == '\'') {
        std::string_view value;
        if (!r.quoted(value)) return false;
        if (attribute_list) d_.defaults.push_back(value);
        continue;
      }
      // A parameter entity inside a declaration belongs to an external subset.
      if (c == '%' || c == '<') return false;
      ++r.at;
    }
    return false;
  }

  declarations& d_;
  const entity_budget& budget_;
};

using entity_table = std::unordered_map<std::string_view, std::string_view>;

// Puts replacement texts in place, the references inside them too, within
// the budget; with no output, counts what it would write.
class expander {
 public:
  expander(const entity_table& entities, const entity_budget& budget, size_t document_size, size_t references,
           std::string* out)
      : entities_(entities), budget_(budget), limit_(document_size + budget.bytes), references_(references),
        out_(out) {}

  void copy(std::string_view text) {
    if (out_ != nullptr) out_->append(text);
    written_ += text.size();
  }
  bool within() const { return written_ <= limit_; }

  // Writes the text of the entity `name`; false past the budget. Names the
  // subset does not declare are left to the parser.
  bool put_entity(std::string_view name, size_t depth) {
    const auto found = entities_.find(name);
    if (found == entities_.end()) {
      if (!is_predefined(name) && ++references_ > budget_.references) return false;
      copy(std::string_view(name.data() - 1, name.size() + 2));  // "&name;" as written
      return true;
    }
    if (++references_ > budget_.references || depth > budget_.depth) return false;
    return put_references(found->second, depth + 1);
  }

  // Writes a text, the references in it put in place at `depth`; character
  // references are copied as written.
  bool put_references(std::string_view text, size_t depth) {
    for (size_t at = 0; at < text.size();) {
      const size_t amp = text.find('&', at);
      copy(text.substr(at, amp == std::string_view::npos ? std::string_view::npos : amp - at));
      if (!within()) return false;
      if (amp == std::string_view::npos) break;
      size_t end = 0;
      const std::string_view inner = entity_reference(text, amp, end);
      if (inner.empty()) {
        end = text.find(';', amp);
        if (end == std::string_view::npos) end = text.size() - 1;
        copy(text.substr(amp, end + 1 - amp));
      } else if (!put_entity(inner, depth)) {
        return false;
      }
      at = end + 1;
    }
    return within();
  }

 private:
  const entity_table& entities_;
  const entity_budget& budget_;
  const size_t limit_;
  size_t references_;
  std::string* out_;
  size_t written_ = 0;
};

// Writes the document from `from` with the references put in place;
// comments, CDATA sections and processing instructions are copied as they
// are. False past the budget.
bool write_body(std::string_view text, size_t from, expander& put) {
  reader r{text, from};
  while (!r.done()) {
    const size_t next = r.text.find_first_of("<&", r.at);
    if (next == std::string_view::npos) {
      put.copy(r.text.substr(r.at));
      break;
    }
    put.copy(r.text.substr(r.at, next - r.at));
    r.at = next;
    if (r.text[next] == '<') {
      r.at = next + 1;
      for (const auto& [open, close] : k_verbatim) {
        if (!r.take(open.substr(1))) continue;
        if (!r.past(close)) r.at = r.text.size();  // unclosed: the parser reports it
        break;
      }
      put.copy(r.text.substr(next, r.at - next));
      continue;
    }
    size_t end = 0;
    const std::string_view name = entity_reference(r.text, next, end);
    if (name.empty()) {
      r.at = next + 1;
      put.copy("&");
      continue;
    }
    if (!put.put_entity(name, 1)) return false;
    r.at = end + 1;
  }
  return put.within();
}

}  // namespace

bool read_doctype_extent(std::string_view xml, size_t at, doctype_extent& out) {
  if (xml.substr(at, k_doctype.size()) != k_doctype) return false;
  out.begin = at;
  // The head: name and external identifier, up to '[' or '>'.
  size_t i = at + k_doctype.size();
  for (char quote = 0; i < xml.size(); ++i) {
    const char c = xml[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[' || c == '>') {
      break;
    }
  }
  if (i >= xml.size()) return false;
  out.subset_begin = out.subset_end = i;
  if (xml[i] == '[') {
    for (++i; i < xml.size() && xml[i] != ']';) {
      const char c = xml[i];
      std::string_view close;
      if (c == '"' || c == '\'') {
        close = xml.substr(i, 1);
        ++i;
      } else if (xml.substr(i, 4) == "<!--") {
        close = "-->";
        i += 4;
      } else if (xml.substr(i, 2) == "<?") {
        close = "?>";
        i += 2;
      } else {
        ++i;
        continue;
      }
      const size_t found = xml.find(close, i);
      if (found == std::string_view::npos) return false;
      i = found + close.size();
    }
    if (i >= xml.size()) return false;
    out.subset_end = ++i;
    while (i < xml.size() && is_xml_space(xml[i])) ++i;
    if (i >= xml.size() || xml[i] != '>') return false;
  }
  out.end = i + 1;
  return true;
}

bool find_doctype(std::string_view xml, doctype_extent& out) {
  for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
    const std::string_view rest = xml.substr(at);
    std::string_view close;
    if (rest.starts_with("<!--")) {
      close = "-->";
    } else if (rest.starts_with("<?")) {
      close = "?>";
    } else {
      return read_doctype_extent(xml, at, out);
    }
    const size_t found = xml.find(close, at + 2);
    if (found == std::string_view::npos) return false;
    at = found + close.size();
  }
  return false;
}

entity_inlining inline_internal_entities(const std::string& xml, const entity_budget& budget, std::string& out) {
  doctype_extent doctype;
  if (!find_doctype(xml, doctype) || doctype.subset_begin == doctype.subset_end) return entity_inlining::left;
  declarations d;
  const std::string_view subset(xml.data() + doctype.subset_begin + 1, doctype.subset_end - doctype.subset_begin - 2);
  switch (subset_reader(d, budget).read(subset, 1)) {
    case subset_read::refused: return entity_inlining::refused;
    case subset_read::unreadable: return entity_inlining::unreadable;
    case subset_read::read: break;
  }
  // Written as declared where the texts are plain; else counted as the
  // parser would make them.
  const bool inline_them = d.only_plain_entities;
  entity_table entities;
  for (const auto& [name, e] : d.general) {
    entities.emplace(name, inline_them ? e.literal : std::string_view(e.replacement));
  }
  std::string text;
  if (inline_them) text.reserve(xml.size());
  expander put(entities, budget, xml.size(), d.references, inline_them ? &text : nullptr);
  put.copy(std::string_view(xml).substr(0, doctype.subset_begin));
  if (inline_them) put.copy(">");
  for (std::string_view value : d.defaults) {
    if (!put.put_references(value, 1)) return entity_inlining::refused;
  }
  if (!write_body(xml, doctype.end, put)) return entity_inlining::refused;
  if (!inline_them) return entity_inlining::vetted;
  out = std::move(text);
  return entity_inlining::inlined;
}
