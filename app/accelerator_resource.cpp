#include "app/accelerator_resource.h"

#include <array>
#include <string>
#include <utility>

#include "platform/number_format.h"
#include "platform/resources/embedded_resources.h"

std::int32_t virtual_key_of_name(std::string_view name) {
  if (name.size() == 1) return virtual_key_of_char(static_cast<unsigned char>(name[0]));
  if (name.size() >= 2 && name[0] == 'F') {
    const auto n = vq::platform::parse_int32(name.substr(1));
    if (n && *n >= 1 && *n <= 12) return 0x70 + *n - 1;
  }
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, std::int32_t>, 14> names{{
      {"Esc", vk::escape}, {"Del", vk::del}, {"Ins", vk::insert}, {"Tab", vk::tab}, {"Enter", vk::enter},
      {"Left", vk::left}, {"Right", vk::right}, {"Up", vk::up}, {"Down", vk::down}, {"Home", vk::home},
      {"End", vk::end}, {"PgUp", vk::prior}, {"PgDn", vk::next}, {"Back", vk::back},
  }};
  // clang-format on
  for (const auto& [n, code] : names) {
    if (n == name) return code;
  }
  return 0;
}

std::optional<std::vector<accelerator>> parse_accelerators(std::string_view text) {
  std::vector<accelerator> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos || space == 0) return std::nullopt;
    accelerator a;
    const auto id = vq::platform::parse_int32(line.substr(space + 1));
    if (!id) return std::nullopt;
    a.command = *id;
    std::string_view keys = line.substr(0, space);
    a.name = keys;
    // Modifiers first; the last part is the key (which may itself be "+" or ",").
    for (;;) {
      if (keys.starts_with("Ctrl+")) {
        a.key.ctrl = true;
        keys.remove_prefix(5);
      } else if (keys.starts_with("Shift+")) {
        a.key.shift = true;
        keys.remove_prefix(6);
      } else if (keys.starts_with("Alt+")) {
        a.key.alt = true;
        keys.remove_prefix(4);
      } else {
        break;
      }
    }
    a.key.key = virtual_key_of_name(keys);
    if (a.key.key == 0) return std::nullopt;
    out.push_back(a);
  }
  return out;
}

std::optional<std::vector<accelerator>> load_accelerators(std::int32_t id) {
  const auto text = vq::platform::find_text_resource("accelerators/" + std::to_string(id) + ".txt");
  if (!text) return std::nullopt;
  return parse_accelerators(*text);
}

std::int32_t find_accelerator(const std::vector<accelerator>& table, const key_press& key) {
  for (const accelerator& a : table) {
    if (a.key.key == key.key && a.key.shift == key.shift && a.key.ctrl == key.ctrl && a.key.alt == key.alt)
      return a.command;
  }
  return 0;
}
