#pragma once
// The Nudge bar and Reset Nudge: sets the selection's nudge offset.
#include <algorithm>

#include "editor/ceqn_editor.h"
#include "editor/nudge_action.h"

class caction_nudge_set : public nudge_action {
 public:
  explicit caction_nudge_set(ceqn_editor* e) : nudge_action(e, action_kind_nudge_set) {}
  bool do_action(int32_t x, int32_t y) {
    return run([this, x, y] { editor->set_selection_nudge(to_short(x), to_short(y)); });
  }

 private:
  // Far-off requests keep their sign: the editor then clamps them to the limit.
  static int16_t to_short(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }
};
