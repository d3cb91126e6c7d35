/*
 * Turns accelerator text into tables of key presses and commands, finds the command for a pressed
 * key, and writes keys back as names. Loading fetches an embedded text by number and hands it to
 * the parser, which strips the modifiers from each line and resolves the rest by name. Both
 * directions use the same name table and character mapping, so they must stay in step. Nothing is
 * kept between calls; the caller holds the table.
 */
#include "app/accelerator_resource.h"

#include <array>
#include <string>
#include <utility>

#include "platform/number_format.h"
#include "platform/resources/embedded_resources.h"

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::int32_t>, 15> k_key_names{{
    {"Esc", vk::escape}, {"Del", vk::del}, {"Ins", vk::insert}, {"Tab", vk::tab}, {"Enter", vk::enter},
    {"Left", vk::left}, {"Right", vk::right}, {"Up", vk::up}, {"Down", vk::down}, {"Home", vk::home},
    {"End", vk::end}, {"PgUp", vk::prior}, {"PgDn", vk::next}, {"Backspace", vk::back}, {"Back", vk::back},
}};
// clang-format on

// The characters that name the printable keys, unshifted.
constexpr std::string_view k_key_characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ;=,-./`[\\]'";

}  // namespace

// A single character is settled first, so "F" is the letter key while "F5" gives 0x70 + 5 - 1 =
// 0x74. "F13" is out of range, matches no table name and gives 0. Names are compared with their
// case.
std::int32_t virtual_key_of_name(std::string_view name) {
  if (name.size() == 1) return virtual_key_of_char(static_cast<unsigned char>(name[0]));
  if (name.size() >= 2 && name[0] == 'F') {
    const auto n = vq::platform::parse_int32(name.substr(1));
    if (n && *n >= 1 && *n <= 12) return 0x70 + *n - 1;
  }
  for (const auto& [n, code] : k_key_names) {
    if (n == name) return code;
  }
  return 0;
}

std::string virtual_key_name(std::int32_t key) {
  if (key >= 0x70 && key <= 0x7B) return "F" + std::to_string(key - 0x70 + 1);
  // Two names share the backspace code; the scan stops at the first, so the key is written
  // "Backspace" though "Back" is also read.
  for (const auto& [n, code] : k_key_names) {
    if (code == key) return std::string(n);
  }
  for (const char c : k_key_characters) {
    if (virtual_key_of_char(static_cast<unsigned char>(c)) == key) return std::string(1, c);
  }
  return {};
}

std::string key_press_name(const key_press& key) {
  const std::string name = virtual_key_name(key.key);
  if (name.empty()) return {};
  return std::string(key.ctrl ? "Ctrl+" : "") + (key.alt ? "Alt+" : "") + (key.shift ? "Shift+" : "") + name;
}

// One malformed line discards the whole table, while an empty text gives an empty table.
std::optional<std::vector<accelerator>> parse_accelerators(std::string_view text) {
  std::vector<accelerator> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    // The last space separates key from command: "Ctrl+T 33000" splits into "Ctrl+T" and 33000.
    const std::size_t space = line.rfind(' ');
    if (space == std::string_view::npos || space == 0) return std::nullopt;
    accelerator a;
    const auto id = vq::platform::parse_int32(line.substr(space + 1));
    if (!id) return std::nullopt;
    a.command = *id;
    std::string_view keys = line.substr(0, space);
    // Taken before the loop below shortens `keys`, so the name keeps its modifiers.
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
