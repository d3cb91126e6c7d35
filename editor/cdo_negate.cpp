#include "editor/cdo_negate.h"

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_accent.h"
#include "elements/templates/ctempl_negate.h"

namespace {

// Items 0-6: stroke accent types hung in the overstrike slot.
constexpr int32_t k_stroke_types[] = {1, 18, 0, 17, 22, 23, 24};
// Items 7-13: glyphs of the negation template.
// clang-format off
constexpr int32_t k_template_glyphs[] = {
    23,  // horizontal line
    37,  // cross
    21,  // slash
    36,  // backslash
    25,  // horizontal double line
    22,  // vertical line
    24,  // vertical double line
};
// clang-format on

constexpr int32_t k_stroke_items = 7;

}  // namespace

bool cdo_negate::stroke_character(ceqn_editor& ed, ceqn_do_result& result, int32_t type) {
  ceq* item = ed.cur_item;
  if (ed.block_sel || !item || item->kind != ceq_kind_char) return refuse_with_beep();
  return celem_accent::append_with_undo(ed, result, item, celem_accent::overstrike, type);
}

int32_t cdo_negate::stroke_type(int32_t item) {
  return item >= 0 && item < k_stroke_items ? k_stroke_types[item] : -1;
}

bool cdo_negate::run_item(ceqn_do_result& result, int32_t item) {
  if (item < k_stroke_items) return stroke_character(*editor, result, k_stroke_types[item]);
  return ctempl_negate::insert_at_cursor(*editor, result, k_template_glyphs[item - k_stroke_items]);
}
