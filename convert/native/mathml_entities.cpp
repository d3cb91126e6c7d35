#include "convert/native/mathml_entities.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/native/mathml_text_passes.h"
#include "core/base/ascii_classes.h"
#include "platform/resources/embedded_resources.h"

namespace {

constexpr std::string_view k_entity_resource = "dtd/mathml.dtd";

// Looked up by a view into the document: no name is copied to be found.
struct name_hash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using entity_map = std::unordered_map<std::string, std::string, name_hash, std::equal_to<>>;

// The program's MathML entity DTD, read once: name to replacement text.
const entity_map& entity_values() {
  static const entity_map values = [] {
    entity_map out;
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
  const auto found = values.find(name);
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
  names.reserve(16);
  // The MathML part is ASCII (characters beyond are references), where the
  // classification is the same in every locale.
  for (size_t pos = xml.find('&'); pos != std::string::npos && pos < end; pos = xml.find('&', pos + 1)) {
    // A character reference ("&#x3D;") is no entity: most of them end here.
    if (pos + 1 < end && xml[pos + 1] == '#') continue;
    size_t name_end = pos + 1;
    while (name_end < end && (is_ascii_letter(xml[name_end]) || is_ascii_digit(xml[name_end]))) ++name_end;
    if (name_end == pos + 1 || name_end >= end || xml[name_end] != ';') continue;
    if (!is_ascii_letter(xml[pos + 1])) continue;
    const std::string_view name = std::string_view(xml).substr(pos + 1, name_end - pos - 1);
    if (!is_predefined(name)) names.push_back(name);
  }
  if (names.empty()) return {};
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::string subset;
  subset.reserve(names.size() * 32 + 8);
  subset += " [\n";
  for (const std::string_view name : names) {
    const std::string* value = find_entity_value(name);
    subset += "<!ENTITY ";
    subset += name;
    subset += " \"";
    subset += value == nullptr || value->empty() ? std::string_view("&#x3F;") : std::string_view(*value);
    subset += "\">\n";
  }
  subset += ']';
  return subset;
}
