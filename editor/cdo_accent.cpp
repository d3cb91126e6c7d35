#include "editor/cdo_accent.h"

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_accent.h"
#include "elements/templates/ctempl_left_accent.h"
#include "elements/templates/ctempl_right_accent.h"
#include "elements/templates/ctempl_upper_accent.h"

namespace {

struct accent_item {
  int32_t position;  // 0 left, 1 right, 2 upper
  int32_t type;
};

// Items 1-23 (index 0 unused: item 0 removes accents).
// clang-format off
constexpr accent_item k_items[] = {
    {0, 0},
    {1, 21},  // degree
    {2, 20},  // circled dot
    {2, 2},   // bar
    {2, 3},   // vector
    {2, 26},  // left-right vector
    {1, 5},   // prime
    {1, 6},   // double prime
    {1, 7},   // triple prime
    {2, 8},   // dot
    {2, 9},   // two dots
    {2, 10},  // three dots
    {2, 11},  // check
    {2, 12},  // hat
    {2, 13},  // breve
    {2, 14},  // acute
    {2, 19},  // double prime above
    {2, 16},  // reversed prime above
    {0, 16},  // reversed prime on the left
    {2, 4},   // tilde
    {2, 25},  // frown
    {2, 27},  // right vector
    {2, 28},  // right harpoon
    {2, 29},  // left harpoon
};
// clang-format on

constexpr int32_t k_left_accent = 48;
constexpr int32_t k_right_accent = 50;

bool is_accent_template(const ceq* n) {
  return n->kind == ceq_kind_template && n->subtype >= k_left_accent && n->subtype <= k_right_accent;
}

// Item 0: every accent of the character goes, or an accent template is unwrapped.
bool remove_accents(ceqn_editor& ed, ceqn_do_result& r) {
  ceq* item = ed.cur_item;
  if (ed.block_sel || !item) return false;
  if (item->kind == ceq_kind_char) {
    auto* ci = dynamic_cast<cinfo_char*>(item->info);
    if (!ci || !ci->accents) return false;  // nothing to remove: no beep
    r.set_delete_accent(item);
    ci->accents = nullptr;
    for (ceq*& s : ci->accent_slot) s = nullptr;
    return true;
  }
  if (is_accent_template(item)) return ed.delete_backward();  // its own undo step
  return false;
}

bool add_accent(ceqn_editor& ed, ceqn_do_result& r, const accent_item& a) {
  ceq* item = ed.cur_item;
  if (item->kind == ceq_kind_char) return celem_accent::append_with_undo(ed, r, item, a.position, a.type);
  switch (a.position) {
    case 0: return ctempl_left_accent::insert_at_cursor(ed, r, a.type);
    case 1: return ctempl_right_accent::insert_at_cursor(ed, r, a.type);
    default: return ctempl_upper_accent::insert_at_cursor(ed, r, a.type);
  }
}

}  // namespace

bool cdo_accent::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  ceq* target = ed.cur_item;
  if (ed.block_sel || !target) return refuse_with_beep();
  const bool acts_on = target->kind == ceq_kind_char || target->kind == ceq_kind_template;
  if (item == 0) {
    if (target->kind == ceq_kind_char || is_accent_template(target)) return remove_accents(ed, result);
    return refuse_with_beep();
  }
  if (!acts_on) return refuse_with_beep();
  return add_accent(ed, result, k_items[item]);
}
