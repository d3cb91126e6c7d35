#pragma once
#include <cstdint>

#include "editor/ceqn_action.h"

// Sets the zoom (percent) and lays the whole equation out again. Never undone.
class caction_viewrate : public ceqn_action {
 public:
  explicit caction_viewrate(ceqn_editor* editor) : ceqn_action(editor, action_kind_viewrate, false) {}
  // Percent outside 1..10000 is refused: lengths are zoom x points / 100 in int32.
  bool do_action(int32_t percent);
};
