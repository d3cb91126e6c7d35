// Entry points of typing, Enter and the deletion keys. While the merge flag
// holds, a typed character, an Enter or a single deletion goes into the last
// undo step instead of making a new one (and then answers false).
#include <memory>

#include "editor/caction_backdelete.h"
#include "editor/caction_char.h"
#include "editor/caction_delete.h"
#include "editor/caction_return.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"
#include "platform/key_state.h"

bool ceqn_editor::type_character(int32_t character, int32_t key_flags) {
  // A text typed in by a command spaces the same however the command was
  // started (Paste as Text runs with Shift held).
  const bool shift = key_flags != typed_in_flags &&
                     vq::platform::get_key_state().is_down(vq::platform::modifier_key::shift);
  // A character typed in brings no nudged node and, unless it replaced a
  // selection, takes none out: the nudged nodes' list stays as it was, and a
  // long row costs no walk over the whole tree for each letter (paste types a
  // text in this way).
  const bool nudges_in_step = nudges.in_step_with(root);
  if (auto* last = static_cast<caction_char*>(merge_target(action_kind_char))) {
    if (last->do_action(character, shift) && last->keeps_nudged_nodes()) {
      if (nudges_in_step) nudges.keep_in_step(root);
      settle_anchor();
    } else {
      settle_after_edit();
    }
    return false;
  }
  auto action = make_action<caction_char>(this);
  if (!action) return finish_undoable(nullptr, false, false);
  const bool ok = action->do_action(character, shift);
  if (ok && nudges_in_step && action->keeps_nudged_nodes()) nudges.keep_in_step(root);
  return finish_undoable(std::move(action), ok, true);
}

bool ceqn_editor::insert_return() {
  if (ceqn_action* last = merge_target(action_kind_return)) {
    last->execute();
    settle_after_edit();
    return false;
  }
  return run_undoable(make_action<caction_return>(this), true);
}

namespace {

// A repeated single deletion extends the last one; a new one lets the next
// key press merge only when it deleted plain nodes.
template <class Action>
bool run_deletion(ceqn_editor& ed, int32_t kind) {
  if (auto* last = static_cast<Action*>(ed.merge_target(kind)); last && last->can_extend()) {
    last->execute();
    ed.settle_after_edit();
    return false;
  }
  auto action = make_action<Action>(&ed);
  if (!action) return ed.finish_undoable(nullptr, false, false);
  const bool ok = action->execute();
  const bool plain = action->record().kind == delete_normal;
  return ed.finish_undoable(std::move(action), ok, plain);
}

}  // namespace

bool ceqn_editor::delete_forward() { return run_deletion<caction_delete>(*this, action_kind_delete); }

bool ceqn_editor::delete_backward() { return run_deletion<caction_backdelete>(*this, action_kind_backdelete); }
