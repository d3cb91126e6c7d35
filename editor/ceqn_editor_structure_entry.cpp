// Entry points of the structure commands: matrices, fences, frames, limits,
// integral signs, template alignment values and the rules between lines.
#include <memory>

#include "core/model/ceq_tree.h"
#include "editor/caction_change_fence_type.h"
#include "editor/caction_matrix_add.h"
#include "editor/caction_matrix_change.h"
#include "editor/caction_matrix_del.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"
#include "editor/template_changes.h"

namespace {

// Common path of the commands that take arguments. `act` runs only on an action that exists, and
// its result is read before ownership moves to finish_undoable. The last argument is false, so a
// following key press does not merge into this undo step.
template <class Action, class Run>
bool run_command(ceqn_editor& ed, std::unique_ptr<Action> action, Run act) {
  if (!action) return ed.finish_undoable(nullptr, false, false);
  const bool ok = act(*action);
  return ed.finish_undoable(std::move(action), ok, false);
}

// Action cannot be deduced from the arguments, so each caller names it. The value is captured by
// copy in the lambda.
template <class Action>
bool run_align(ceqn_editor& ed, int32_t value) {
  return run_command(ed, make_action<Action>(&ed), [=](Action& a) { return a.do_action(value); });
}

}  // namespace

// The lambda copies `what` and `side` and passes them through unchecked; which values are valid is
// up to caction_matrix_add.
bool ceqn_editor::add_matrix_lines(int32_t what, int32_t side) {
  return run_command(*this, make_action<caction_matrix_add>(this),
                     [=](caction_matrix_add& a) { return a.do_action(what, side); });
}

bool ceqn_editor::delete_matrix_lines(int32_t what) {
  return run_command(*this, make_action<caction_matrix_del>(this),
                     [=](caction_matrix_del& a) { return a.do_action(what); });
}

// Takes charge of new_matrix: when no command can be made, the tree is freed here, so the caller
// must not use or free it after that. Otherwise both pointers go to the command.
bool ceqn_editor::change_matrix(ceq* old_matrix, ceq* new_matrix) {
  auto action = make_action<caction_matrix_change>(this);
  if (!action) {
    delete_node_tree(new_matrix);
    return finish_undoable(nullptr, false, false);
  }
  // The action is known to exist here, so the null branch of run_command is not taken and
  // new_matrix always reaches do_action.
  return run_command(*this, std::move(action),
                     [=](caction_matrix_change& a) { return a.do_action(old_matrix, new_matrix); });
}

bool ceqn_editor::change_fence_type(int16_t left, int16_t right) {
  return run_command(*this, make_action<caction_change_fence_type>(this),
                     [=](caction_change_fence_type& a) { return a.do_action(left, right); });
}

bool ceqn_editor::change_frame_type(int32_t box_style) {
  return run_command(*this, make_action<caction_change_frame_type>(this),
                     [=](caction_change_frame_type& a) { return a.do_action(box_style); });
}

// The toggles have no argument to pass, so they go through run_undoable directly instead of
// run_command with a lambda.
bool ceqn_editor::toggle_limit_position() {
  return run_undoable(make_action<caction_change_limit_position>(this), false);
}

bool ceqn_editor::toggle_variable_integral() {
  return run_undoable(make_action<caction_change_variable_integral>(this), false);
}

// The fence is named by the caller, unlike in apply_fence_align, which hands its command only a
// value.
bool ceqn_editor::apply_fence_height(ceq* fence, int32_t height) {
  return run_command(*this, make_action<caction_fence_height>(this),
                     [=](caction_fence_height& a) { return a.do_action(fence, height); });
}

bool ceqn_editor::apply_fence_align(int32_t value) { return run_align<caction_fence_align>(*this, value); }

bool ceqn_editor::apply_root_align(int32_t value) { return run_align<caction_root_align>(*this, value); }

bool ceqn_editor::apply_largeop_align(int32_t value) { return run_align<caction_largeop_align>(*this, value); }

// Has two values, so it calls run_command itself; run_align carries just one.
bool ceqn_editor::apply_scriptbox_align(int32_t value_a, int32_t value_b) {
  return run_command(*this, make_action<caction_scriptbox_align>(this),
                     [=](caction_scriptbox_align& a) { return a.do_action(value_a, value_b); });
}

// The box that gets the line is passed in, so the command does not depend on the caret for it.
bool ceqn_editor::add_box_line(ceq* line_box, int32_t type) {
  return run_command(*this, make_action<caction_boxunderline>(this),
                     [=](caction_boxunderline& a) { return a.do_action(line_box, type); });
}
