#include "convert/native/mathml_text_passes.h"

#include <cctype>

std::string restore_entity_references(const std::string& xml) {
  std::string text = xml;
  const std::string numeric = "&amp;#x";
  size_t limit = text.size();
  for (size_t pos = text.find(numeric); pos != std::string::npos && pos < limit;
       pos = text.find(numeric, pos + 3)) {
    text.replace(pos, numeric.size(), "&#x");
  }
  size_t annotation = text.find("annotation encoding=");
  if (annotation == std::string::npos) annotation = text.size();
  const std::string amp = "&amp;";
  for (size_t pos = text.find(amp); pos != std::string::npos && pos < annotation; pos = text.find(amp, pos + 2)) {
    text.replace(pos, amp.size(), "&");
    annotation -= 4;
  }
  return text;
}

std::string cut_to_math_element(const std::string& xml, const std::string& name) {
  std::string text = xml;
  size_t open = text.find("<" + name);
  if (open != std::string::npos) text.erase(0, open);
  std::string close = "</" + name + ">";
  size_t end = text.find(close);
  if (end != std::string::npos) text.erase(end + close.size());
  return text;
}

bool has_named_entity_reference(const std::string& xml) {
  size_t end = xml.find("annotation encoding=");
  if (end == std::string::npos) end = xml.size();
  for (size_t pos = xml.find('&'); pos != std::string::npos && pos < end; pos = xml.find('&', pos + 1)) {
    size_t name_end = pos + 1;
    while (name_end < end && std::isalnum(static_cast<unsigned char>(xml[name_end])) != 0) ++name_end;
    if (name_end == pos + 1 || name_end >= end || xml[name_end] != ';') continue;
    if (std::isalpha(static_cast<unsigned char>(xml[pos + 1])) == 0) continue;
    const std::string name = xml.substr(pos + 1, name_end - pos - 1);
    if (name != "amp" && name != "lt" && name != "gt" && name != "quot" && name != "apos") return true;
  }
  return false;
}
