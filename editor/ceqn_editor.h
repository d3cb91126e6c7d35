#pragma once
// The editor: a document model with the editing state that exists only while
// a user edits: cursor, block selection, undo manager, caret geometry, flags
// and current attributes. The renderer reads and writes the caret and
// selection fields.
//
// Positions are (box, node before the position); a null node means the start
// of the box. The caret, both ends of the block selection, the extension
// anchor and the undo records all use this form.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/base/mypoint.h"
#include "core/base/myrect.h"
#include "core/base/mystring.h"
#include "core/model/ceqn.h"
#include "editor/ceqn_action_mgr.h"
#include "platform/dc/region.h"

class selection_copy;

// Four links filled by insert_box_at_cursor.
struct insertion_range {
  ceq* first_box = nullptr;
  ceq* last_box = nullptr;
  ceq* first_item = nullptr;
  ceq* last_item = nullptr;
};

class ceqn_editor : public ceqn {
 public:
  // One empty box as root with the caret at its start, zoom 400, no undo.
  ceqn_editor();
  ~ceqn_editor() override;

  // --- State -------------------------------------------------------------------
  // Cursor, selection, anchor, Tab, caret and flag fields to their initial
  // values (the swallow-next-character flag is kept); clears the current
  // attributes except font name, size and colour; reads "SizeUnit".
  void reset_editing_state();
  // Outside block selection: caret box rectangles and caret offset of the current box.
  void update_caret_rects();
  // Outside block selection: absolute x of the caret (device units).
  void remember_caret_x();
  // Recomputes the current attributes from the caret (clears attributes_dirty).
  void update_current_attributes();
  // Adds to, or sets, the current font size (points); a result at or below 0 is refused.
  void set_current_font_size(float points, bool relative);
  // The usual refresh after the caret moved: attributes, caret rectangles, caret x.
  void refresh_caret();
  // The refresh after a change of the tree: drawn bits cleared over the
  // whole tree, layout marked from the caret upwards, attributes-dirty,
  // modified and autosave-pending set, full layout, then refresh_caret().
  void refresh_after_edit();

  // True in an object selection: a childless glyph of a template, or an
  // accent of a character, is selected alone.
  bool is_object_selection() const;
  // Sets both ends of a block selection and switches it on.
  void select_range(ceq* start_box, ceq* start_item, ceq* end_box, ceq* end_item);
  void set_caret(ceq* box, ceq* item);
  // After a new tree was loaded: caret at the start of the first line, no
  // selection, no extension anchor.
  void caret_to_root_start();

  // --- Editing primitives -----------------------------------------------------------
  // Deep copy (children, accents, phantom content, matrix line glyphs), or null.
  ceq* clone_node(const ceq* node);
  bool copy_node_fields(const ceq* source, ceq* target);
  bool swap_subtree_format(ceq* a, ceq* b);
  bool swap_selection_format(selection_copy& copy);
  bool copy_selection(selection_copy& out);
  void free_selection_copy(selection_copy& copy);
  bool insert_box_at_cursor(ceq* box, insertion_range& out);
  // Same kinds only.
  bool replace_node(ceq* old_node, ceq* new_node);
  // new_node takes old_node's links and place (the root when it had no
  // parent); old_node keeps its children and loses its links. Any kinds.
  bool put_in_place(ceq* old_node, ceq* new_node);
  // (first box, last box, item before the first selected node, last selected node).
  bool get_ordered_selection(ceq*& first_box, ceq*& last_box, ceq*& before, ceq*& last) const;
  void normalize_selection();

  // --- Undo ----------------------------------------------------------------------
  ceqn_action_mgr& actions() { return *action_mgr; }
  // Runs a command that is never undone; a navigation command that succeeded
  // clears the merge flag.
  bool run_plain(std::unique_ptr<ceqn_action> action, bool navigation);
  // Runs an undoable command's execute() and keeps it for undo when it
  // succeeded (see finish_undoable). A null command (it could not be made)
  // drops all history for good.
  bool run_undoable(std::unique_ptr<ceqn_action> action, bool merge_after);
  // The second half of an undoable entry point, after the command ran with
  // result `ok`: on success the redo list is emptied and the command pushed,
  // then the merge flag becomes `merge_after`; on failure the flag is cleared
  // and the command deleted.
  bool finish_undoable(std::unique_ptr<ceqn_action> action, bool ok, bool merge_after);
  // The last undo step when the merge flag is set and it has this kind code:
  // the next typed character, Return or single deletion goes into it.
  ceqn_action* merge_target(int32_t kind) const;
  // Selects the whole root box, or all lines of a root multi-line box.
  void select_whole_equation();
  bool undo();
  bool redo();
  bool select_all();
  bool set_view_rate(int32_t percent);

  // --- Navigation (never change the tree) --------------------------------------------
  // One step; Left and Right enter templates, the step_ forms take them whole.
  bool move_left();
  bool move_right();
  bool step_left();
  bool step_right();
  // Vertical moves place the caret by x (absolute device units).
  bool move_up(int32_t x);
  bool move_down(int32_t x);
  bool move_to_top();
  bool move_to_bottom();
  bool move_to_box_start();
  bool move_to_box_end();
  bool collapse_selection_to_start();
  bool collapse_selection_to_end();
  // The slot above (below) a box in its template, by vertical centres; a
  // multi-line slot gives its last (first) line. Null when there is none.
  ceq* box_above_in_template(ceq* box) const;
  ceq* box_below_in_template(ceq* box) const;
  // Tab and Shift+Tab: to the next (previous) slot. The helpers give the
  // target of a search from box b after (before) node n.
  bool tab();
  bool backtab();
  bool find_next_slot(ceq* start, ceq* b, ceq* n, ceq*& out_box, ceq*& out_item);
  bool find_previous_slot(ceq* start, ceq* b, ceq* n, ceq*& out_box, ceq*& out_item);
  // Entry points of the navigation commands.
  bool go_left();
  bool go_right();
  bool go_up();
  bool go_down();
  bool go_home();
  bool go_end();
  bool go_top();
  bool go_bottom();
  bool go_tab();
  bool go_backtab();
  // The current box as a selection (false for an empty box, which keeps
  // the caret at its start); a double click selects the run of items of
  // the same kind around the caret.
  bool select_current_box();
  bool double_click();
  // Keeps the caret in the window of `view_size`; scroll_by moves the
  // origin within the equation (dragging past the window's edge).
  void scroll_to_cursor();
  void scroll_by(int32_t dx, int32_t dy);
  // Shift+move and mouse extension from the extension anchor.
  void extend_selection_to_caret();
  void drag_to(const mypoint& point);
  // Mouse press at a point (absolute device units); false when nothing was hit.
  bool click(const mypoint& point);
  // Hit tests: the caret position (box, item before it) under a point, or in
  // object mode the glyph or accent under it (box = the box holding it).
  bool hit_test_tree(ceq* node, const mypoint& origin, const mypoint& point, bool object_mode,
                     ceq*& out_box, ceq*& out_item);
  bool hit_test_in_box(ceq* box, const mypoint& origin, const mypoint& point, bool object_mode,
                       ceq*& out_item);
  bool hit_test_outward(ceq* start_box, const mypoint& point, ceq*& out_box, ceq*& out_item);

  // --- Fields ----------------------------------------------------------------------
  // Cursor: the box holding the caret and the child just left of it.
  ceq* cur_box = nullptr;
  ceq* cur_item = nullptr;

  // Block selection (see the position form above). A start box of kind 2
  // selects the whole multi-line box.
  uint8_t block_sel = 0;
  ceq* sel_start_box = nullptr;
  ceq* sel_start_item = nullptr;
  ceq* sel_end_box = nullptr;
  ceq* sel_end_item = nullptr;

  // Where a Shift or mouse extension started.
  ceq* anchor_box = nullptr;
  ceq* anchor_item = nullptr;

  // Caret geometry (device units).
  myrect caret_box_rect;    // absolute box rectangle of the current box
  myrect caret_box_extent;  // absolute extent rectangle of the current box
  int32_t caret_offset = 0; // right edge of the item before the caret, box coordinates
  int32_t caret_x = 0;      // remembered absolute x for Up and Down
  mypoint scroll_origin;
  mypoint view_size;  // visible width and height of the window, set by the view
  mypoint last_render_origin;  // written by the renderer

  // Renderer state.
  uint8_t caret_shown = 1;
  uint8_t caret_drawn = 0;
  uint8_t selection_shown = 0;
  std::optional<vq::platform::region> selection_region;

  uint8_t extending = 0;        // Shift+navigation key in progress
  uint8_t step_over_items = 0;  // Left and Right never enter templates
  uint8_t attributes_dirty = 0;
  uint8_t modified = 0;
  uint8_t autosave_pending = 0;
  // Invisible elements (spaces, fills, struts, alignment marks) draw their
  // grey marks only while this is set: on the screen, never in print or in
  // a picture export.
  uint8_t screen_marks = 1;
  // "Show Empty Slots": empty boxes get a grey frame.
  uint8_t show_empty_slots = 0;
  uint8_t swallow_next_char = 0;
  int32_t last_nav_key = 0;  // 1 after Tab, 2 after Shift+Tab
  int32_t key_prefix_state = 0;
  int32_t palette_key_state = 0;
  ceq* tab_start_box = nullptr;
  ceq* tab_start_template = nullptr;

  // Current attributes (at the caret, or shared by the selection).
  mystring cur_font_name;
  int32_t cur_face = 0;
  float cur_font_size = 12.0f;  // points
  int32_t cur_size_level = 0;
  int32_t cur_style = 0;
  int32_t cur_spacing_class = 0;  // the fifth attribute
  int32_t cur_align_a = 0;
  int32_t cur_align_b = 0;
  int32_t cur_color = 0;
  uint32_t cur_flags = 0;      // node flags masked with 0x1087E
  uint32_t cur_uniform = 0;    // uniformity mask
  int32_t size_unit = 2;       // "SizeUnit", unit codes of cunit

 private:
  bool move_blocked() const;
  bool exit_left(ceq* node);
  bool exit_right(ceq* node);
  bool caret_to_start(ceq* box);
  bool caret_to_end(ceq* box);
  bool caret_by_x(ceq* box, int32_t x);
  // Start of the selection: the extension anchor lifted to the level of the
  // end box; `lifted` is the node reached (null for the anchor item itself).
  bool lift_anchor_to_end_box(ceq*& lifted);
  // Remembers the template and box a run of Tab (key 1) or Shift+Tab (2) started from.
  void start_tab_run(int32_t key);
  bool settle_tab_target(bool found, ceq* box, ceq* item);

  std::unique_ptr<ceqn_action_mgr> action_mgr;
};
