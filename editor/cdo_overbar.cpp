#include "editor/cdo_overbar.h"

#include "editor/edit_dialogs.h"
#include "elements/templates/ctempl_lower_horizontal.h"
#include "elements/templates/ctempl_over.h"
#include "elements/templates/ctempl_under.h"
#include "elements/templates/ctempl_upper_horizontal.h"
#include "elements/templates/ctempl_wide.h"

namespace {

using bar_insert = bool (*)(ceqn_editor&, ceqn_do_result&, int32_t);

struct bar_item {
  bar_insert insert;
  int32_t code;  // glyph code, or the wide symbol's id
};

constexpr bar_insert k_over = &ctempl_over::insert_at_cursor;
constexpr bar_insert k_under = &ctempl_under::insert_at_cursor;
constexpr bar_insert k_upper = &ctempl_upper_horizontal::insert_at_cursor;
constexpr bar_insert k_lower = &ctempl_lower_horizontal::insert_at_cursor;
constexpr bar_insert k_wide = &ctempl_wide::insert_at_cursor;

// clang-format off
constexpr bar_item k_items[] = {
    {k_over, 23},  {k_under, 23},   // single rule
    {k_over, 25},  {k_under, 25},   // double rule
    {k_over, 15},  {k_under, 16},   // braces
    {k_upper, 15}, {k_lower, 16},
    {k_over, 19},  {k_under, 20},   // parentheses
    {k_upper, 19}, {k_lower, 20},
    {k_over, 17},  {k_under, 18},   // brackets
    {k_upper, 17}, {k_lower, 18},
    {k_over, 41},                   // tilde
    {k_over, 42},                   // hat
    {k_wide, 523},                  // \widehat
    {k_wide, 525},                  // \widetriangle
};
// clang-format on

constexpr int32_t k_table_items = 20;
constexpr int32_t k_dialog_item = 27;

}  // namespace

bool cdo_overbar::run_item(ceqn_do_result& result, int32_t item) {
  if (item < k_table_items) return k_items[item].insert(*editor, result, k_items[item].code);
  if (item == k_dialog_item) {
    // The dialog changes the bar at the cursor on its own; the item records nothing.
    get_edit_dialogs().horizontal_fences(*editor, false);
    return false;
  }
  return not_supported();
}
