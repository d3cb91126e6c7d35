#include "convert/native/mathml_text_passes.h"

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
  size_t annotation = text.find("annotation encoding=");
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
  const size_t end = text.find(close);
  if (end != std::string_view::npos) text = text.substr(0, end + close.size());
  return text;
}

std::string cut_to_math_element(const std::string& xml, const std::string& name) {
  // The piece is copied once, not the whole text and then cut in place.
  return std::string(math_element_of(xml, name));
}
