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
    while (to < text.size() && text[to] != '>' && text[to] != '/' && text[to] != ' ' && text[to] != '\t' &&
           text[to] != '\r' && text[to] != '\n') {
      ++to;
    }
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
