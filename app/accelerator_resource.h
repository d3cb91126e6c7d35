#pragma once
// Accelerator tables kept as data (resources/accelerators/<id>.txt): a key with
// its modifiers, and the command it sends. The frames apply them before a key
// reaches the view.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/virtual_keys.h"

struct accelerator {
  key_press key;  // `apps` unused
  std::int32_t command = 0;
  std::string name;  // the key as the table writes it ("Ctrl+Shift+K")
};

// "Ctrl+Alt+Shift+T 33000" lines; '#' comments. Nothing on a malformed line.
std::optional<std::vector<accelerator>> parse_accelerators(std::string_view text);
std::optional<std::vector<accelerator>> load_accelerators(std::int32_t id);

// The command of the first entry matching the key and the Shift, Ctrl and Alt
// states exactly; 0 when none.
std::int32_t find_accelerator(const std::vector<accelerator>& table, const key_press& key);

// Key names: one printable character, "F1".."F12", "Esc", "Del", "Ins", "Tab",
// "Enter", "Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDn",
// "Backspace" (or "Back").
std::int32_t virtual_key_of_name(std::string_view name);
// The name of a key as the tables write it (the unshifted character of a printable
// key); empty for a key without a name.
std::string virtual_key_name(std::int32_t key);
// The key with its modifiers ("Ctrl+Alt+Shift+T"); empty for a key without a name.
std::string key_press_name(const key_press& key);
