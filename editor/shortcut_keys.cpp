// The shortcut state machines: the Ctrl prefixes and the Apps-key addressing.
#include "editor/shortcut_tables.h"
#include "editor/virtual_keys.h"
#include "platform/key_state.h"

namespace {

constexpr int32_t k_shift = 16;
constexpr int32_t k_caps_lock = 20;

// Pressing a modifier alone neither uses nor ends a prefix: the key it
// modifies comes next.
bool is_modifier(int32_t key) {
  return key == k_shift || key == vk::control || key == vk::alt || key == k_caps_lock;
}

}  // namespace

key_modifiers current_key_modifiers() {
  using vq::platform::modifier_key;
  const vq::platform::key_state& k = vq::platform::get_key_state();
  return {k.is_down(modifier_key::shift), k.is_down(modifier_key::control), k.is_down(modifier_key::caps_lock),
          k.is_down(modifier_key::apps)};
}

bool shortcut_key_press(int32_t& state, uint8_t& swallow, int32_t key, const key_modifiers& mods,
                        palette_inserter insert, void* context) {
  if (is_modifier(key)) return false;
  const int32_t was = state;
  // A prefix lasts for one key: it is cleared before the lookup, so an unknown key ends it too,
  // and was keeps it for the rest of the call.
  state = k_prefix_none;
  if (was == k_prefix_none) {
    if (!mods.control) return false;
    if (const int32_t prefix = prefix_of(key); prefix != k_prefix_none) {
      state = prefix;
      return true;
    }
  }
  // After a prefix Ctrl is no longer asked for: with state 3, A without Shift gives symbol group
  // 1, item 0.
  const std::optional<palette_item> item = shortcut_item(was, key, mods.shift, mods.caps_lock);
  if (!item) return false;
  // Set before the insertion runs, so the character is dropped even when insert returns false.
  if (was != k_prefix_none) swallow = 1;
  return insert(context, *item);
}

bool palette_key_press(int32_t& state, uint8_t& swallow, int32_t key, const key_modifiers& mods,
                       palette_inserter insert, void* context) {
  if (is_modifier(key)) return false;
  if (state == 0) {
    // The first key counts only with Apps held, and its code becomes the state: B gives 12. Code 0
    // leaves the state idle and the key unconsumed.
    const int32_t code = mods.apps ? palette_key_code(key) : 0;
    state = code;
    return code != 0;
  }
  swallow = 1;
  // The lookup needs the group code in state, so the reset comes after it; it happens for a failed
  // lookup as well.
  const std::optional<palette_item> item = palette_key_item(state, key);
  state = 0;
  return item && insert(context, *item);
}
