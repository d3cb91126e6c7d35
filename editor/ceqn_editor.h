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
#include <string>
#include <string_view>
#include <vector>

#include "core/base/mypoint.h"
#include "core/base/myrect.h"
#include "core/base/mystring.h"
#include "core/model/ceqn.h"
#include "editor/ceqn_action_mgr.h"
#include "platform/dc/region.h"

class selection_copy;
struct ceqn_style_sheet;
class ceqn_do;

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
  // The renderer's note of its last picture: the scroll origin it was drawn
  // from and its zoom (the zoom of the last render).
  void set_last_render_rect(const mypoint& origin, int32_t drawn_zoom) {
    last_render_origin = origin;
    layout_zoom = drawn_zoom;
  }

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
  // After an edit, undo or redo: the extension anchor becomes the start of
  // the selection the edit left, or nothing without one, and the nudge list
  // follows the tree (before any step that owns removed nodes is dropped).
  void settle_after_edit();
  // As settle_after_edit after a step that ran; a step that kept the nudged
  // nodes leaves a list in step as it is.
  void settle_after_step(const ceqn_action& step);
  // The anchor's half of it alone, after a step that took no node out of the
  // tree and brought in none that is nudged (a character typed into a run):
  // the nudge list stands, and no walk over the whole tree is needed.
  void settle_anchor();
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

  // --- Refresh after a change (edcmd) --------------------------------------------------
  // What a command marks for layout before the equation is laid out again.
  enum class refresh_mark {
    from_caret,     // invalidate upwards from the item before the caret (or the box's first child, or the box)
    from_node,      // invalidate upwards from the node given
    whole_tree,     // every node measured anew (0x5000 set, 0xA000 cleared)
    whole_layout,   // every node laid out again (0x4000 set, 0xA000 cleared)
    nothing,        // the command marked what it changed itself
  };
  // The refresh every editing command ends with: mark, set the
  // attributes-dirty (when `attributes`), modified and autosave-pending flags,
  // lay the equation out (partially: only what was marked), then the current
  // attributes, the caret rectangles and, when `remember_x`, the caret x.
  // While `layout_deferred` is set it only marks and sets the flags.
  void refresh_after_change(refresh_mark mark, ceq* node = nullptr, bool attributes = true,
                            bool remember_x = true);
  // Lays the root out again through the partial pass; with the layout check
  // on (debug builds, tests) the result is compared with a full relayout.
  void relayout_root();

  // --- Command entry points (typing, formatting, structure; edcmd) ------------------------
  // Each builds its command, runs it and keeps it for undo on success
  // (typing, Enter and single deletions extend the last step instead).
  // `key_flags` is the view's key data; the modifiers are read from the key
  // state, except for a text typed in by a command (`typed_in_flags`).
  static constexpr int32_t typed_in_flags = 30;
  bool type_character(int32_t character, int32_t key_flags = 0);
  bool insert_return();
  bool delete_forward();
  bool delete_backward();
  bool insert_macro(const mystring& native_text);
  bool apply_face(int32_t bits, bool set);
  bool apply_align(int32_t which, int32_t value_a, int32_t value_b);
  bool apply_size(int32_t level);
  bool apply_style(int32_t style);
  bool nudge_left();
  bool nudge_right();
  bool nudge_up();
  bool nudge_down();
  bool set_nudge(int32_t x, int32_t y);
  bool apply_font(const mystring& face_name, bool apply_name, int32_t face_bits, bool apply_face_bits,
                  float size_points, bool apply_size_points, bool face_set, bool size_relative);
  bool apply_default_style();
  bool set_colour(int32_t colour_id);
  // `box` null: the document's background.
  bool set_background_colour(int32_t colour_id, ceq* box);
  bool apply_line_spacing(int32_t unit_1, float value_1, int32_t unit_2, float value_2);
  bool define_style_sheet(const ceqn_style_sheet& sheet);
  bool apply_root_align(int32_t value);
  bool apply_scriptbox_align(int32_t value_a, int32_t value_b);
  bool apply_largeop_align(int32_t value);
  bool apply_fence_align(int32_t value);
  bool apply_fence_height(ceq* fence_glyph, int32_t height);
  // Glyph subtypes; -1 = no fence on that side (both -1 removes the fences).
  bool change_fence_type(int16_t left_glyph, int16_t right_glyph);
  // `what` 1 row, 2 column; `side` 1 before, 0 after the caret's cell.
  bool add_matrix_lines(int32_t what, int32_t side);
  bool delete_matrix_lines(int32_t what);
  // The new matrix (out of the tree, owned by the command from then on) takes the old one's place.
  bool change_matrix(ceq* old_matrix, ceq* new_matrix);
  // `type` 0 none, 4 "This Box Wide", 8 "Max. Box Wide".
  bool add_box_line(ceq* line_box, int32_t type);
  bool toggle_variable_integral();
  bool toggle_limit_position();
  bool change_frame_type(int32_t box_style);

  // The names the window's view uses for some of the entry points above.
  bool move_top() { return go_top(); }
  bool move_bottom() { return go_bottom(); }
  bool move_home() { return go_home(); }
  bool move_end() { return go_end(); }
  bool next_slot() { return go_tab(); }
  bool previous_slot() { return go_backtab(); }
  bool new_line() { return insert_return(); }
  bool apply_color(int32_t colour_id) { return set_colour(colour_id); }
  bool apply_background_color(int32_t colour_id, ceq* box) { return set_background_colour(colour_id, box); }
  bool toggle_integral_height() { return toggle_variable_integral(); }

  // --- Shortcut keys (edcmd) ----------------------------------------------------------------
  // Offered every key press before the view maps it; true = consumed. Ctrl
  // shortcuts and the Ctrl+T (templates), Ctrl+K (symbols) and Ctrl+G
  // (Greek) prefixes. Virtual key codes as in editor/virtual_keys.h.
  bool handle_shortcut_key(int32_t virtual_key, int32_t key_flags);
  // Two-key addressing of any palette item while the Apps key is held.
  bool handle_palette_key(int32_t virtual_key, int32_t key_flags);
  bool input_mode_key(int32_t virtual_key, int32_t key_flags) {
    return handle_shortcut_key(virtual_key, key_flags);
  }
  bool application_key(int32_t virtual_key, int32_t key_flags) {
    return handle_palette_key(virtual_key, key_flags);
  }

  // --- Current attributes and formatting of the selection (edcmd) ------------------------------
  // Alignment values A and B of the nearest multi-line box or matrix around the caret.
  bool get_caret_alignment_a(int32_t& out) const;
  bool get_caret_alignment_b(int32_t& out) const;
  // True with the value when every selected node shares it.
  bool get_selection_font_name(mystring& out) const;
  bool get_selection_font_size(float& out) const;
  bool get_selection_face(int32_t& out) const;
  bool get_selection_style(int32_t& out) const;
  bool get_selection_size_level(int32_t& out) const;
  bool get_selection_colour(int32_t& out) const;
  bool get_selection_alignment_a(bool& found, int32_t& out) const;
  bool get_selection_alignment_b(bool& found, int32_t& out) const;
  // Every multi-line box and matrix in the subtree carries one value A (B);
  // `found` tells whether there was any.
  bool common_alignment_a(const ceq* node, bool& found, int32_t& value) const;
  bool common_alignment_b(const ceq* node, bool& found, int32_t& value) const;
  // Set one attribute on every selected node (nothing without a selection).
  void apply_font_name_to_selection(const mystring& face_name);
  void apply_font_size_to_selection(float size_points, bool relative);
  void apply_face_to_selection(int32_t bits, bool set);
  void apply_style_to_selection(int32_t style);
  void apply_size_level_to_selection(int32_t level);
  void apply_colour_to_selection(int32_t colour_id);
  // The same on one subtree (children first).
  void set_font_name_subtree(ceq* node, const mystring& face_name);
  void set_font_size_subtree(ceq* node, float size_points, bool relative);
  void set_face_subtree(ceq* node, int32_t bits, bool set);
  void set_style_subtree(ceq* node, int32_t style);
  void set_size_level_subtree(ceq* node, int32_t level);
  void set_colour_subtree(ceq* node, int32_t colour_id);

  // --- Alignment values and nudging (edcmd) ----------------------------------------------------
  // `which`: bit 1 sets value A, bit 2 value B.
  bool set_alignment_subtree(ceq* node, int32_t which, int32_t value_a, int32_t value_b);
  bool set_alignment_at_caret(int32_t which, int32_t value_a, int32_t value_b);
  bool set_selection_alignment(int32_t which, int32_t value_a, int32_t value_b);
  // Template alignment values; each hands back the old value; false in block selection.
  bool set_fence_alignment(int32_t value, int32_t& old_value);
  bool set_root_alignment(int32_t value, int32_t& old_value);
  bool set_largeop_alignment(int32_t value, int32_t& old_value);
  bool set_scriptbox_alignment(int32_t a, int32_t& old_a, int32_t b, int32_t& old_b);
  // Nudge offsets, 1/32 pt at 100 % zoom, each axis within -960 .. 960.
  void nudge_node_by(ceq* node, int16_t dx, int16_t dy);
  void set_node_nudge(ceq* node, int16_t x, int16_t y);
  bool has_uniform_nudge(const ceq* node, const mypoint& offset) const;
  void nudge_selection_by(int16_t dx, int16_t dy);
  void set_selection_nudge(int16_t x, int16_t y);
  bool get_selection_nudge(mypoint& out) const;
  // One device pixel at the current zoom, in nudge units.
  int16_t nudge_step() const;
  void nudge_selection_left();
  void nudge_selection_right();
  void nudge_selection_up();
  void nudge_selection_down();
  // --- Palette and clipboard commands ---------------------------------------------
  // Performs palette item (group, item) of a template or symbol group with
  // undo; false when nothing was recorded.
  bool insert_template(int32_t group, int32_t item);
  bool insert_symbol(int32_t group, int32_t item);
  // The groups by their number (0..17), or null.
  ceqn_do* template_group(int32_t index) const;
  ceqn_do* symbol_group(int32_t index) const;
  int32_t template_group_count() const;
  int32_t symbol_group_count() const;

  // What a paste request asks besides the clipboard: the caller sets these
  // before paste_clipboard() and clears them afterwards.
  struct paste_request {
    bool as_text = false;      // "Paste as Text"
    bool convert_tex = false;  // "Convert TeX to equation"
    std::optional<std::string> dropped_text;
    std::optional<std::string> dropped_equation;  // native text of a dropped object
  };
  paste_request paste_req;

  bool paste_clipboard();
  bool cut_selection();
  bool copy_to_clipboard();
  // Flavour: switch on for the Google Docs form.
  bool copy_as_tex(int32_t flavour);
  // Flavour: 1 AMS LaTeX, 2 MediaWiki, 4 Zoho, 8 Edmodo, other LaTeX.
  bool copy_as_latex(int32_t flavour);
  bool copy_as_mathml();
  bool copy_as_asciimath();
  bool copy_as_wolfram_alpha();
  bool copy_as_speech();
  bool insert_mathml(std::string_view text);
  // --- End of palette and clipboard commands ----------------------------------------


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
  mypoint last_render_origin;  // set_last_render_rect
  uint32_t last_render = 0;    // the number of the last screen repaint (ceqn_draw)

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
  uint8_t show_empty_slots = 1;
  uint8_t swallow_next_char = 0;
  // Set while a paste types a text in: each typed step only marks what it changed,
  // and the paste lays the equation out once at the end (a text of any length
  // then takes time in proportion to its length).
  uint8_t layout_deferred = 0;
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

  // Palette groups (owned), in the order of their numbers. Built on first
  // use: documents read by converters and exporters never need them.
  void build_palette_groups() const;
  mutable std::vector<std::unique_ptr<ceqn_do>> template_groups_;
  mutable std::vector<std::unique_ptr<ceqn_do>> symbol_groups_;
};
