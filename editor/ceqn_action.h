#pragma once
// Base of every editing command. A command performs one change, can take it
// back and can perform it again; the undo manager owns the undoable ones once
// they are done. Commands that need arguments answer false in execute() and
// offer their own do_action with the arguments.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

class ceq;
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
  action_kind_eqsize = 15,
  action_kind_eqstyle = 16,
  action_kind_face = 17,
  action_kind_nudgedown = 22,
  action_kind_nudgeleft = 23,
  action_kind_nudgeright = 24,
  action_kind_nudgeup = 25,
  action_kind_fontdlg = 38,
  action_kind_defaultstyle = 39,
  action_kind_definestylesheet = 40,
  action_kind_color = 41,
  action_kind_copy_as_tex = 42,
  action_kind_matrix_add = 43,
  action_kind_matrix_del = 44,
  action_kind_matrix_change = 45,
  action_kind_nudge_set = 46,
  action_kind_fence_align = 47,
  action_kind_root_align = 48,
  action_kind_fence_height = 49,
  action_kind_scriptbox_align = 50,
  action_kind_copy_as_latex = 51,
  action_kind_copy_as_mathml = 52,
  action_kind_boxunderline = 53,
  action_kind_backcolor = 54,
  action_kind_copy_as_asciimath = 55,
  action_kind_line_spacing = 56,
  action_kind_copy_as_speech = 57,
  action_kind_copy_as_wolfram_alpha = 58,
  action_kind_change_limit_position = 59,
  action_kind_change_variable_integral = 60,
  action_kind_change_frame_type = 61,
  action_kind_change_fence_type = 62,
  action_kind_insert_mathml = 64,
  action_kind_largeop_align = 1,  // shares the code of caction_align
};

class ceqn_action {
 public:
  // A command reads places as they stand: what a key left pending in the
  // document's row is settled first (core/layout/row_tail.h). Only the keys
  // that extend the last step, and a typed character (`reads_places` false),
  // go on from a tail whose boxes lag behind.
  ceqn_action(ceqn_editor* editor, int32_t kind, bool undoable, bool reads_places = true);
  virtual ~ceqn_action() = default;
  ceqn_action(const ceqn_action&) = delete;
  ceqn_action& operator=(const ceqn_action&) = delete;

  // Commands come from the library's allocator: when it has no memory, the
  // nothrow form (make_action) answers null and the entry point goes on
  // without history instead of throwing out of the UI thread.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* block) noexcept;
  static void operator delete(void* block, const std::nothrow_t&) noexcept;

  // new -> done on success.
  virtual bool execute() { return false; }
  // done -> undone.
  virtual bool undo() { return false; }
  // undone -> done.
  virtual bool redo() { return false; }
  // After execute: the nodes the step brought into the tree or moved within
  // it, each standing for its whole subtree (more is harmless). The nesting
  // limit is then checked along their paths alone; false when the step cannot
  // name them, and the whole tree is checked. A step that only removes nodes
  // or changes attributes names none.
  virtual bool placed_nodes(std::vector<const ceq*>& /*out*/) const { return false; }
  // True when the step's last run brought no nudged node into the tree and
  // took none out, so that the document's list of them stands.
  virtual bool keeps_nudged_nodes() const { return false; }

  uint8_t undoable = 0;
  int32_t state = action_new;
  int32_t kind = 0;
  ceqn_editor* editor = nullptr;  // not owned
};
