#pragma once
// The keyboard shortcut tables: which palette item a key gives in each key
// prefix state (0 Ctrl held, 1 after Ctrl+T, 2 after Ctrl+K, 3 after Ctrl+G),
// by Shift and the Caps Lock toggle, and the two-key palette addressing of
// the Apps key. Pure lookups; the editor runs the item.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class palette_kind : int32_t { template_item = 1, symbol_item = 2 };

struct palette_item {
  palette_kind kind;
  int32_t group;
  int32_t item;
  bool operator==(const palette_item&) const = default;
};

// Key prefix states.
constexpr int32_t k_prefix_none = 0;
constexpr int32_t k_prefix_template = 1;  // after Ctrl+T
constexpr int32_t k_prefix_symbol = 2;    // after Ctrl+K
constexpr int32_t k_prefix_greek = 3;     // after Ctrl+G

// The item of a key in a prefix state; nothing for a key the state does not know.
std::optional<palette_item> shortcut_item(int32_t state, int32_t virtual_key, bool shift, bool caps_lock);
// The prefix state a Ctrl key starts (Ctrl+T, Ctrl+K, Ctrl+G), or 0.
int32_t prefix_of(int32_t virtual_key);

// What the tables hold, for the list of keys the help shows: the Ctrl keys that
// start a prefix, and the keys of the Ctrl row (no prefix), in table order.
struct prefix_key {
  int32_t key;
  int32_t state;
};
std::span<const prefix_key> prefix_keys();
std::vector<int32_t> ctrl_shortcut_keys();

// Apps-key addressing: the code of a digit (1..9 -> 1..9, 0 -> 10) or letter
// (A..Z -> 11..36), else 0. A code names template groups 0..17 (1..18) or
// symbol groups 0..17 (19..36) as the first key and the item as the second
// (code - 1).
int32_t palette_key_code(int32_t virtual_key);
// The item that a second key addresses in the group the first one chose.
std::optional<palette_item> palette_key_item(int32_t state, int32_t virtual_key);

// The modifier keys at a key press.
struct key_modifiers {
  bool shift = false;
  bool control = false;
  bool caps_lock = false;  // the toggle is on
  bool apps = false;       // the application key is held
};
// As the process key state reports them now.
key_modifiers current_key_modifiers();

// Runs the item a key gives (template or symbol insertion); its result is the key's.
using palette_inserter = bool (*)(void* context, const palette_item& item);

// One key press through the Ctrl shortcuts and their prefixes. `state` is
// the key prefix state, kept between presses; a recognised key after a
// prefix sets `swallow` so that the character it types is dropped. True when
// the key was consumed.
bool shortcut_key_press(int32_t& state, uint8_t& swallow, int32_t virtual_key, const key_modifiers& mods,
                        palette_inserter insert, void* context);
// One key press through the Apps-key addressing; `state` 0, or the first key's code.
bool palette_key_press(int32_t& state, uint8_t& swallow, int32_t virtual_key, const key_modifiers& mods,
                       palette_inserter insert, void* context);
