/*
 * Inserts a frame around a formula part, either directly in a style looked up by item or through a
 * dialog. The dialog path first looks for a frame at the caret, so that its answer can restyle
 * that frame instead of adding one.
 */
#include "editor/cdo_box.h"

#include <optional>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_boxstyle.h"
#include "editor/edit_dialogs.h"
#include "editor/ceqn_editor.h"
#include "elements/templates/ctempl_box.h"

namespace {

// Items 0-8.
constexpr int32_t k_styles[] = {0, 5, 1, 2, 3, 4, 7, 9, 8};

constexpr int32_t k_frame_template = 57;
constexpr int32_t k_dialog_item = 9;
constexpr int32_t k_dialog_default_style = 10;

// The frame template at or around the caret, and its glyph's box style.
ceq* current_frame(ceqn_editor& ed, int32_t& style) {
  if (ed.block_sel) return nullptr;
  ceq* frame = find_template_ancestor(ed.cur_item ? ed.cur_item : ed.cur_box, k_frame_template);
  // The glyph is taken as the frame's second child; without it there is no current frame.
  ceq* glyph = frame && frame->child ? frame->child->next : nullptr;
  if (!glyph) return nullptr;
  // Without box style info, the caller's default of 10 stays in style.
  if (glyph->info && glyph->info->is_a(cinfo_boxstyle::class_name)) {
    style = static_cast<cinfo_boxstyle*>(glyph->info)->style;
  }
  return frame;
}

bool run_dialog(ceqn_editor& ed, ceqn_do_result& r) {
  int32_t style = k_dialog_default_style;
  ceq* frame = current_frame(ed, style);
  const std::optional<frame_type_choice> choice = get_edit_dialogs().frame_types(ed, style, frame != nullptr);
  if (!choice) return false;
  if (frame && choice->change_current) {
    ed.change_frame_type(choice->box_style);
    return false;  // the change is its own undo step
  }
  return ctempl_box::insert_at_cursor(ed, r, choice->box_style);
}

}  // namespace

bool cdo_box::run_item(ceqn_do_result& result, int32_t item) {
  // Tested first because k_styles ends at index 8; item 7, for example, maps to style 9.
  if (item == k_dialog_item) return run_dialog(*editor, result);
  return ctempl_box::insert_at_cursor(*editor, result, k_styles[item]);
}
