#include "editor/cdo_space.h"

#include <memory>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "editor/edit_dialogs.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "editor/cinfo_do_insert_symbol.h"
#include "editor/palette_item_helpers.h"
#include "elements/celem_char.h"
#include "elements/celem_space.h"

namespace {

// Items 0-34: space types, widths from the document's space-width table.
// clang-format off
constexpr int32_t k_space_types[] = {
    25, 7, 2, 8, 3, 4, 6,         // em/16 .. em
    26, 9, 10, 11, 12, 13, 14,    // size/16 .. size
    0,                            // zero
    23, 1, 15, 16, 17,            // half a step .. four steps
    5,                            // a space character
    24, 18, 19, 20, 21, 22,       // half a Q .. five Q
    28,                           // the letter n
    30, 31, 32, 33, 34, 36, 37,   // negative widths
};
// Items 36-40: the en and em dash of the code page, then the dashes drawn as
// rules ('-' widened to 'n', 'M' and a digit).
constexpr int32_t k_dash_codes[] = {150, 151, 464, 465, 301};
// clang-format on

constexpr int32_t k_space_items = 35;
constexpr int32_t k_spaced_hyphen_item = 35;
constexpr int32_t k_define_shape_item = 41;
constexpr int32_t k_hyphen = 45;

// Item 35: a zero space, a hyphen and a zero space as one insertion, so that
// one undo removes all three and the replaced selection comes back.
bool insert_spaced_hyphen(ceqn_editor& ed, ceqn_do_result& result) {
  ceqn_do_result step;
  if (!celem_space::insert_at_cursor(ed, step, 0)) return false;
  ceq* first = ed.cur_item;
  std::unique_ptr<ceqn_action> replaced;
  if (auto* rec = dynamic_cast<cinfo_do_insert_symbol*>(step.record())) replaced = std::move(rec->replaced);
  step.free_record();
  bool ok = celem_char::insert_at_cursor(ed, step, celem_char::plain, k_hyphen);
  step.free_record();
  ok = ok && celem_space::insert_at_cursor(ed, step, 0);
  step.free_record();
  result.set_insert_symbol(ed.cur_item, std::move(replaced));
  result.set_range_start(first);
  if (!ok) {
    take_back(ed, result);
    return false;
  }
  ed.mark_subtree(ed.cur_box, ceq_flag_needs_layout, true);
  ed.mark_subtree(ed.cur_box, ceq_flag_laid_out | ceq_flag_drawn, false);
  ed.relayout_full(ed.cur_box);
  return true;
}

}  // namespace

bool cdo_space::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  if (item < k_space_items) return celem_space::insert_at_cursor(ed, result, k_space_types[item]);
  if (item == k_spaced_hyphen_item) return insert_spaced_hyphen(ed, result);
  if (item == k_define_shape_item) {
    // The sheet records its own changes; the item records nothing.
    get_edit_dialogs().define_shape_page(ed);
    return false;
  }
  return celem_char::insert_at_cursor(ed, result, celem_char::plain, k_dash_codes[item - k_spaced_hyphen_item - 1]);
}
