#pragma once
// Base of every editing command. A command performs one change, can take it
// back and can perform it again; the undo manager owns the undoable ones once
// they are done. Commands that need arguments answer false in execute() and
// offer their own do_action with the arguments.
#include <cstdint>

class ceqn_editor;

enum ceqn_action_state : int32_t {
  action_new = 0,
  action_done = 1,
  action_undone = 2,
};

// Kind codes the merge rules compare (one per command class).
enum ceqn_action_kind : int32_t {
  action_kind_align = 1,
  action_kind_backdelete = 2,
  action_kind_blockdelete = 3,
  action_kind_bottom = 4,
  action_kind_backtab = 5,
  action_kind_char = 6,
  action_kind_copy = 7,
  action_kind_cut = 8,
  action_kind_delete = 12,
  action_kind_down = 13,
  action_kind_end = 14,
  action_kind_home = 19,
  action_kind_left = 20,
  action_kind_macro = 21,
  action_kind_paste = 26,
  action_kind_return = 27,
  action_kind_right = 28,
  action_kind_selectall = 29,
  action_kind_symbol = 31,
  action_kind_tab = 32,
  action_kind_template = 33,
  action_kind_top = 34,
  action_kind_up = 35,
  action_kind_viewrate = 37,
};

class ceqn_action {
 public:
  ceqn_action(ceqn_editor* editor, int32_t kind, bool undoable)
      : undoable(undoable ? 1 : 0), kind(kind), editor(editor) {}
  virtual ~ceqn_action() = default;
  ceqn_action(const ceqn_action&) = delete;
  ceqn_action& operator=(const ceqn_action&) = delete;

  // new -> done on success.
  virtual bool execute() { return false; }
  // done -> undone.
  virtual bool undo() { return false; }
  // undone -> done.
  virtual bool redo() { return false; }

  uint8_t undoable = 0;
  int32_t state = action_new;
  int32_t kind = 0;
  ceqn_editor* editor = nullptr;  // not owned
};
