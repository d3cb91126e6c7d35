#include "convert/native/mathml_entities.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/native/mathml_text_passes.h"
#include "platform/resources/embedded_resources.h"

namespace {

constexpr std::string_view k_entity_resource = "dtd/mathml.dtd";

// The program's MathML entity DTD, read once: name to replacement text.
const std::unordered_map<std::string, std::string>& entity_values() {
  static const std::unordered_map<std::string, std::string> values = [] {
    std::unordered_map<std::string, std::string> out;
    const auto text = vq::platform::find_text_resource(k_entity_resource);
    if (!text) return out;
    constexpr std::string_view k_open = "<!ENTITY ";
    for (size_t at = text->find(k_open); at != std::string_view::npos; at = text->find(k_open, at + 1)) {
      const size_t name_start = at + k_open.size();
      const size_t name_end = text->find(' ', name_start);
      const size_t value_start = name_end == std::string_view::npos ? name_end : text->find('"', name_end);
      const size_t value_end = value_start == std::string_view::npos ? value_start : text->find('"', value_start + 1);
      if (value_end == std::string_view::npos) break;
      out.emplace(std::string(text->substr(name_start, name_end - name_start)),
                  std::string(text->substr(value_start + 1, value_end - value_start - 1)));
    }
    return out;
  }();
  return values;
}

bool is_predefined(std::string_view name) {
  return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

// The entity's replacement text; null for a name the DTD does not hold.
const std::string* find_entity_value(std::string_view name) {
  const auto& values = entity_values();
  const auto found = values.find(std::string(name));
  return found == values.end() ? nullptr : &found->second;
}

}  // namespace

std::string mathml_entity_value(const std::string& name) {
  const auto& values = entity_values();
  auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

std::string named_entity_subset(const std::string& xml) {
  size_t end = find_annotation_encoding(xml);
  if (end == std::string::npos) end = xml.size();
  // Sorted and without repeats, as a set of them would be.
  std::vector<std::string_view> names;
  for (size_t pos = xml.find('&'); pos != std::string::npos && pos < end; pos = xml.find('&', pos + 1)) {
    size_t name_end = pos + 1;
    while (name_end < end && std::isalnum(static_cast<unsigned char>(xml[name_end])) != 0) ++name_end;
    if (name_end == pos + 1 || name_end >= end || xml[name_end] != ';') continue;
    if (std::isalpha(static_cast<unsigned char>(xml[pos + 1])) == 0) continue;
    const std::string_view name = std::string_view(xml).substr(pos + 1, name_end - pos - 1);
    if (!is_predefined(name)) names.push_back(name);
  }
  if (names.empty()) return {};
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::string subset = " [\n";
  for (const std::string_view name : names) {
    const std::string* value = find_entity_value(name);
    subset += "<!ENTITY ";
    subset += name;
    subset += " \"";
    subset += value == nullptr || value->empty() ? std::string_view("&#x3F;") : std::string_view(*value);
    subset += "\">\n";
  }
  return subset + "]";
}
