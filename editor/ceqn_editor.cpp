#include "editor/ceqn_editor.h"

#include "editor/ceqn_do.h"

#include "core/layout/auto_styles.h"
#include "core/layout/relayout.h"
#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/first_editor_setup.h"
#include "elements/celem_box.h"
#include "platform/profile_store.h"

namespace {

// Undo and redo lists hold this many actions together.
constexpr int32_t k_undo_capacity = 20;

}  // namespace

ceqn_editor::ceqn_editor() : action_mgr(std::make_unique<ceqn_action_mgr>(k_undo_capacity)) {
  run_first_editor_setup(*this);
  reset_editing_state();
  zoom = 400;
  ceq* first = celem_box::make_node(0, 0);
  if (!first) return;  // no memory: no root, commands find no current box
  relayout_full(first);
  apply_auto_styles(first);
  set_root(first);
  cur_box = first;
  cur_item = nullptr;
  attributes_dirty = 1;
  refresh_caret();
  swallow_next_char = 0;
}

ceqn_editor::~ceqn_editor() {
  // Actions hold nodes that are out of the tree: free them before the tree goes.
  action_mgr.reset();
  template_groups_.clear();
  symbol_groups_.clear();
}

void ceqn_editor::reset_editing_state() {
  cur_box = cur_item = nullptr;
  block_sel = 0;
  sel_start_box = sel_start_item = sel_end_box = sel_end_item = nullptr;
  anchor_box = anchor_item = nullptr;
  tab_start_box = tab_start_template = nullptr;
  caret_box_rect = myrect();
  caret_box_extent = myrect();
  caret_offset = 0;
  caret_x = 0;
  scroll_origin = mypoint();
  last_render_origin = mypoint();
  caret_shown = 1;
  caret_drawn = 0;
  selection_shown = 0;
  selection_region.reset();
  extending = step_over_items = attributes_dirty = modified = autosave_pending = 0;
  last_nav_key = key_prefix_state = palette_key_state = 0;
  cur_face = cur_size_level = cur_style = cur_spacing_class = 0;
  cur_align_a = cur_align_b = 0;
  cur_flags = cur_uniform = 0;
  size_unit = vq::platform::get_profile().get_int("VQSetting", "SizeUnit", 2);
}

void ceqn_editor::set_caret(ceq* box, ceq* item) {
  cur_box = box;
  cur_item = item;
}

void ceqn_editor::select_range(ceq* start_box, ceq* start_item, ceq* end_box, ceq* end_item) {
  sel_start_box = start_box;
  sel_start_item = start_item;
  sel_end_box = end_box;
  sel_end_item = end_item;
  block_sel = 1;
}

void ceqn_editor::caret_to_root_start() {
  block_sel = 0;
  sel_start_box = sel_start_item = sel_end_box = sel_end_item = nullptr;
  anchor_box = anchor_item = nullptr;
  tab_start_box = tab_start_template = nullptr;
  ceq* box = root;
  while (box && box->kind != ceq_kind_box && box->child) box = box->child;
  cur_box = (box && box->kind == ceq_kind_box) ? box : nullptr;
  cur_item = nullptr;
  attributes_dirty = 1;
  refresh_caret();
}

bool ceqn_editor::is_object_selection() const {
  if (!block_sel || !cur_item || cur_item->child) return false;
  const ceq* p = cur_item->parent;
  if (!p) return false;
  // An accent hangs off its character; a glyph is a non-box child of a template.
  if (cur_item->kind == ceq_kind_accent) return true;
  return p->kind == ceq_kind_template && cur_item->kind != ceq_kind_box &&
         cur_item->kind != ceq_kind_multibox && cur_item->kind != ceq_kind_rowbox;
}

void ceqn_editor::update_caret_rects() {
  if (block_sel || !cur_box) return;
  get_absolute_rects(cur_box, caret_box_rect, caret_box_extent);
  caret_offset = cur_item ? placed_box(cur_item).right : 0;
}

void ceqn_editor::remember_caret_x() {
  if (block_sel || !cur_box) return;
  myrect box;
  myrect extent;
  get_absolute_rects(cur_box, box, extent);
  caret_x = box.left + caret_offset;
}

void ceqn_editor::set_current_font_size(float points, bool relative) {
  const float v = relative ? cur_font_size + points : points;
  if (v > 0.0f) cur_font_size = v;
}

void ceqn_editor::refresh_caret() {
  update_current_attributes();
  update_caret_rects();
  remember_caret_x();
}

void ceqn_editor::refresh_after_edit() {
  // Everything from the caret on moved: lay it out and draw it again.
  ceq* from = cur_item ? cur_item : (cur_box ? cur_box->child : nullptr);
  for (ceq* n = from; n; n = n->next) {
    // Nodes put back by an undo were drawn before they left: their old
    // pixels are gone, so the whole of each is drawn again.
    mark_subtree(n, ceq_flag_drawn, false);
    n->flags |= ceq_flag_needs_layout;
  }
  if (!from && cur_box) cur_box->flags &= ~uint32_t{ceq_flag_drawn};
  refresh_after_change(refresh_mark::from_caret);
}
