// Entry points of typing, Enter and the deletion keys. While the merge flag
// holds, a typed character, an Enter or a single deletion goes into the last
// undo step instead of making a new one (and then answers false).
#include <memory>

#include "editor/caction_backdelete.h"
#include "editor/caction_char.h"
#include "editor/caction_delete.h"
#include "editor/caction_return.h"
#include "editor/ceqn_editor.h"

bool ceqn_editor::type_character(int32_t character, int32_t /*key_flags*/) {
  if (auto* last = static_cast<caction_char*>(merge_target(action_kind_char))) {
    last->do_action(character);
    settle_anchor();
    return false;
  }
  auto action = std::make_unique<caction_char>(this);
  const bool ok = action->do_action(character);
  return finish_undoable(std::move(action), ok, true);
}

bool ceqn_editor::insert_return() {
  if (ceqn_action* last = merge_target(action_kind_return)) {
    last->execute();
    settle_anchor();
    return false;
  }
  return run_undoable(std::make_unique<caction_return>(this), true);
}

namespace {

// A repeated single deletion extends the last one; a new one lets the next
// key press merge only when it deleted plain nodes.
template <class Action>
bool run_deletion(ceqn_editor& ed, int32_t kind) {
  if (auto* last = static_cast<Action*>(ed.merge_target(kind)); last && last->can_extend()) {
    last->execute();
    ed.settle_anchor();
    return false;
  }
  auto action = std::make_unique<Action>(&ed);
  const bool ok = action->execute();
  const bool plain = action->record().kind == delete_normal;
  return ed.finish_undoable(std::move(action), ok, plain);
}

}  // namespace

bool ceqn_editor::delete_forward() { return run_deletion<caction_delete>(*this, action_kind_delete); }

bool ceqn_editor::delete_backward() { return run_deletion<caction_backdelete>(*this, action_kind_backdelete); }
