/*
 * Four commands without arguments that differ only in their action kind and in the editor call
 * they make. Each execute wraps that call in a lambda and hands it to run of nudge_action, whose
 * result it returns. The step shrinks as the zoom grows: 32 units at zoom 100, 16 at zoom 200.
 */
#pragma once
// Alt+arrow: moves the selection by one screen pixel (3200 / zoom nudge
// units) left, right, up or down.
#include "editor/ceqn_editor.h"
#include "editor/nudge_action.h"

class caction_nudgeleft : public nudge_action {
 public:
  explicit caction_nudgeleft(ceqn_editor* e) : nudge_action(e, action_kind_nudgeleft) {}
  bool execute() override { return run([this] { editor->nudge_selection_left(); }); }
};

class caction_nudgeright : public nudge_action {
 public:
  explicit caction_nudgeright(ceqn_editor* e) : nudge_action(e, action_kind_nudgeright) {}
  bool execute() override { return run([this] { editor->nudge_selection_right(); }); }
};

class caction_nudgeup : public nudge_action {
 public:
  explicit caction_nudgeup(ceqn_editor* e) : nudge_action(e, action_kind_nudgeup) {}
  bool execute() override { return run([this] { editor->nudge_selection_up(); }); }
};

class caction_nudgedown : public nudge_action {
 public:
  explicit caction_nudgedown(ceqn_editor* e) : nudge_action(e, action_kind_nudgedown) {}
  bool execute() override { return run([this] { editor->nudge_selection_down(); }); }
};
