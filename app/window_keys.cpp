/*
 * Merges accelerators, key prefixes, Ctrl shortcuts and view keys into one list without
 * duplicates. The sources all go through one key_list, where the first claim on a key wins, so the
 * order of the loops in window_keys is the precedence, and moving a loop changes what a key is
 * said to do.
 */
#include "app/window_keys.h"

#include <algorithm>

#include "app/format_commands.h"
#include "app/view_keys.h"

namespace {

// The apps flag is not compared, so two presses that differ only in it count as the same key.
bool same_keys(const key_press& a, const key_press& b) {
  return a.key == b.key && a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
}

key_press ctrl_key(std::int32_t key, bool shift) {
  key_press press;
  press.key = key;
  press.ctrl = true;
  press.shift = shift;
  return press;
}

class key_list {
 public:
  // Adds the key unless an earlier one took it; false when it was taken.
  bool add(window_key k) {
    if (taken(k.key)) return false;
    taken_.push_back(k.key);
    if (k.name.empty()) k.name = key_press_name(k.key);
    // A nameless key is already claimed above, so leaving it out of the list still keeps later
    // sources from listing it.
    if (!k.name.empty()) keys_.push_back(std::move(k));
    return true;
  }
  void take(const key_press& key) {
    if (!taken(key)) taken_.push_back(key);
  }
  bool taken(const key_press& key) const {
    return std::any_of(taken_.begin(), taken_.end(), [&](const key_press& t) { return same_keys(t, key); });
  }
  // Moves the list out, so it can be called only on a key_list that is being given up.
  std::vector<window_key> keys() && { return std::move(keys_); }

 private:
  std::vector<key_press> taken_;
  std::vector<window_key> keys_;
};

}  // namespace

std::vector<window_key> window_keys(const std::vector<accelerator>& accelerators) {
  key_list list;
  for (const accelerator& a : accelerators) list.add({a.name, a.key, a.command, std::nullopt});
  // The prefixes start their key-input mode, as the mode's menu command does (with
  // Shift held too).
  for (const prefix_key& p : prefix_keys()) {
    const auto mode = std::find_if(key_input_modes().begin(), key_input_modes().end(),
                                   [&](const key_input_mode& m) { return m.prefix_state == p.state; });
    const std::int32_t command = mode == key_input_modes().end() ? 0 : mode->command;
    list.add({{}, ctrl_key(p.key, false), command, std::nullopt});
    // Claimed but not listed: a Ctrl+Shift shortcut on the same letter, met in the loops below, is
    // then dropped.
    list.take(ctrl_key(p.key, true));
  }
  for (const std::int32_t key : ctrl_shortcut_keys()) {
    for (const bool shift : {false, true}) {
      if (const auto item = shortcut_item(k_prefix_none, key, shift, false)) {
        list.add({{}, ctrl_key(key, shift), 0, item});
      }
    }
  }
  for (const view_command_key& v : view_command_keys()) list.add({{}, v.key, v.command, std::nullopt});
  return std::move(list).keys();
}
