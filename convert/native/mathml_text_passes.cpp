#include "convert/native/mathml_text_passes.h"

#include <cstring>

std::string restore_entity_references(std::string_view xml) {
  // Each pass writes a new text: a replacement in place would move the rest of
  // the text, once for every reference of a long equation.
  std::string text;
  text.reserve(xml.size());
  constexpr std::string_view numeric = "&amp;#x";
  size_t from = 0;
  for (size_t pos = xml.find(numeric); pos != std::string::npos; pos = xml.find(numeric, pos + numeric.size())) {
    text.append(xml.substr(from, pos - from));
    text += "&#x";
    from = pos + numeric.size();
  }
  text.append(xml.substr(from));
  // Before the first annotation every "&amp;" becomes "&", except one that
  // follows another straight away (the search goes on one character after it).
  size_t annotation = find_annotation_encoding(text);
  if (annotation == std::string::npos) annotation = text.size();
  std::string out;
  out.reserve(text.size());
  constexpr std::string_view amp = "&amp;";
  from = 0;
  for (size_t pos = text.find(amp); pos != std::string::npos && pos < annotation;
       pos = text.find(amp, pos + amp.size() + 1)) {
    out.append(text, from, pos - from);
    out += '&';
    from = pos + amp.size();
  }
  out.append(text, from);
  return out;
}

std::string_view math_element_of(std::string_view text, std::string_view name) {
  std::string open = "<";
  open += name;
  const size_t at = text.find(open);
  if (at != std::string_view::npos) text.remove_prefix(at);
  std::string close = "</";
  close += name;
  close += '>';
  const size_t end = text.rfind(close);
  if (end != std::string_view::npos) text = text.substr(0, end + close.size());
  return text;
}

std::string cut_to_math_element(const std::string& xml, const std::string& name) {
  // The piece is copied once, not the whole text and then cut in place.
  return std::string(math_element_of(xml, name));
}

size_t find_annotation_encoding(std::string_view text) {
  constexpr std::string_view piece = "annotation encoding=";
  // The first piece ends at the first '=' its other characters stand before.
  for (size_t end = piece.size() - 1; end < text.size(); ++end) {
    const void* at = memchr(text.data() + end, '=', text.size() - end);
    if (at == nullptr) break;
    end = static_cast<size_t>(static_cast<const char*>(at) - text.data());
    const size_t start = end + 1 - piece.size();
    if (text.compare(start, piece.size() - 1, piece.substr(0, piece.size() - 1)) == 0) return start;
  }
  return std::string_view::npos;
}
