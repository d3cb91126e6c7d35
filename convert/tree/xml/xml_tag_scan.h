#pragma once
// The tags of an XML text in order, found by one scan without a parser: comments,
// CDATA sections, processing instructions and declarations are passed over, and
// quoted attribute values are read over. What a guard looks at before a text goes
// to the parser (how deep it nests, which elements nest too deeply).
#include <cstddef>
#include <string_view>

struct xml_tag {
  enum kind_t { opening, closing, empty };
  kind_t kind = opening;
  std::string_view name;  // as written, prefix included
  std::size_t begin = 0;  // the offset of its '<'
  std::size_t end = 0;    // the offset past its '>' (the text's end when it has none)
};

// XML's white space: between a tag's name and its attributes, around "=".
inline bool is_xml_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Calls `visit(tag)` for every start, end and empty-element tag; `visit` answers
// false to stop the scan.
template <class Visit>
void scan_xml_tags(std::string_view text, Visit visit) {
  // Past `close` from `from`; the end of the text when it is missing.
  auto skip_past = [&text](std::size_t from, std::string_view close) {
    const std::size_t found = text.find(close, from);
    return found == std::string_view::npos ? text.size() : found + close.size();
  };
  auto name_at = [&text](std::size_t from) {
    std::size_t to = from;
    while (to < text.size() && text[to] != '>' && text[to] != '/' && !is_xml_space(text[to])) ++to;
    return text.substr(from, to - from);
  };
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) {
      at = skip_past(at + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      at = skip_past(at + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      at = skip_past(at + 2, "?>");
    } else if (rest.starts_with("<!")) {
      at += 2;  // declarations add no element (those of an internal subset are read one by one)
    } else if (rest.starts_with("</")) {
      const std::size_t end = skip_past(at + 2, ">");
      if (!visit(xml_tag{xml_tag::closing, name_at(at + 2), at, end})) return;
      at = end;
    } else {
      // A start tag: to its '>', over quoted values; "/>" ends an empty element.
      std::size_t q = at + 1;
      char quote = 0;
      for (; q < text.size(); ++q) {
        const char c = text[q];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      const bool empty = q < text.size() && text[q - 1] == '/';
      const std::size_t end = q < text.size() ? q + 1 : text.size();
      if (!visit(xml_tag{empty ? xml_tag::empty : xml_tag::opening, name_at(at + 1), at, end})) return;
      at = end;
    }
  }
}

// Calls `visit(name, value, quote)` for each attribute of a start tag's text
// (from its '<' past its '>', as scan_xml_tags finds it), the value as written
// between its quotes. Stops at the first that is not name="value".
template <class Visit>
void scan_xml_attributes(std::string_view tag, Visit visit) {
  std::size_t at = 1;
  while (at < tag.size() && !is_xml_space(tag[at]) && tag[at] != '>' && tag[at] != '/') ++at;
  for (;;) {
    while (at < tag.size() && is_xml_space(tag[at])) ++at;
    const std::size_t name_begin = at;
    while (at < tag.size() && tag[at] != '=' && !is_xml_space(tag[at]) && tag[at] != '>' && tag[at] != '/') ++at;
    const std::string_view name = tag.substr(name_begin, at - name_begin);
    while (at < tag.size() && is_xml_space(tag[at])) ++at;
    if (name.empty() || at >= tag.size() || tag[at] != '=') return;
    for (++at; at < tag.size() && is_xml_space(tag[at]);) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return;
    const char quote = tag[at++];
    const std::size_t value_end = tag.find(quote, at);
    if (value_end == std::string_view::npos) return;
    visit(name, tag.substr(at, value_end - at), quote);
    at = value_end + 1;
  }
}
