#include "import/word/office_math_bounds.h"

#include <cstdint>

#include "convert/tree/xml/xml_tag_scan.h"
#include "core/base/equation_limits.h"

namespace {

constexpr std::string_view k_office_math = "m:oMath";
constexpr std::string_view k_text = "m:t";

// The length in bytes of the character at `at`: a reference ("&amp;",
// "&#x3B1;") is one character, and so is a UTF-8 sequence. (A reference is
// looked for only as far as one can reach: a text of ampersands alone is read
// once, not once per ampersand.)
std::size_t character_length(std::string_view text, std::size_t at) {
  constexpr std::size_t k_longest_reference = 40;
  if (text[at] == '&') {
    const std::size_t end = text.substr(at, k_longest_reference).find(';');
    if (end != std::string_view::npos) return end + 1;
  }
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}

}  // namespace

office_math_fit office_math_fits(std::string_view omml) {
  std::size_t depth = 0;
  int64_t characters = 0;
  office_math_fit fit = office_math_fit::fits;
  // Where the text of the open text element begins (npos outside one).
  std::size_t text_begin = std::string_view::npos;
  auto count_text = [&](std::size_t end) {
    const std::string_view text = omml.substr(text_begin, end - text_begin);
    for (std::size_t at = 0; at < text.size(); at += character_length(text, at)) {
      if (!is_xml_space(text[at])) ++characters;
    }
    text_begin = std::string_view::npos;
    if (characters > k_node_budget) fit = office_math_fit::too_large;
  };
  scan_xml_tags(omml, [&](const xml_tag& tag) {
    if (text_begin != std::string_view::npos) count_text(tag.begin);
    if (fit != office_math_fit::fits) return false;
    if (tag.kind == xml_tag::opening) {
      if (++depth > k_max_office_math_nesting) {
        fit = office_math_fit::too_deep;
        return false;
      }
      if (tag.name == k_text) text_begin = tag.end;
    } else if (tag.kind == xml_tag::closing && depth > 0) {
      --depth;
    }
    return true;
  });
  if (text_begin != std::string_view::npos && fit == office_math_fit::fits) count_text(omml.size());
  return fit;
}

std::string set_aside_deep_office_math(std::string_view xml) {
  std::string out;
  std::size_t copied = 0;  // the text before this offset is in `out`
  std::size_t depth = 0;
  // The open m:oMath element: the depth it stands at, where it begins, and the
  // deepest level below it.
  std::size_t math_depth = 0, math_begin = 0, deepest = 0;
  scan_xml_tags(xml, [&](const xml_tag& tag) {
    if (tag.kind == xml_tag::opening) {
      ++depth;
      if (math_depth == 0 && tag.name == k_office_math) {
        math_depth = depth;
        math_begin = tag.begin;
        deepest = depth;
      }
      if (depth > deepest) deepest = depth;
      return true;
    }
    if (tag.kind != xml_tag::closing) return true;
    if (math_depth != 0 && depth == math_depth) {
      if (deepest - math_depth + 1 > k_max_office_math_nesting) {
        out.append(xml.substr(copied, math_begin - copied));
        out += "<m:oMath ";
        out += k_nested_too_deeply;
        out += "=\"1\"/>";
        copied = tag.end;
      }
      math_depth = 0;
    }
    if (depth > 0) --depth;
    return true;
  });
  if (copied == 0) return std::string(xml);
  out.append(xml.substr(copied));
  return out;
}
