#include "editor/cdo_longarrow.h"

#include "elements/templates/ctempl_arrow_over_box.h"
#include "elements/templates/ctempl_arrow_under_box.h"
#include "elements/templates/ctempl_arrow_under_over_box.h"

namespace {

using arrow_insert = bool (*)(ceqn_editor&, ceqn_do_result&, int32_t);

// Item = 9 x set + 3 x form + arrow.
constexpr arrow_insert k_forms[] = {
    &ctempl_arrow_over_box::insert_at_cursor,        // text over the arrow
    &ctempl_arrow_under_box::insert_at_cursor,       // text under it
    &ctempl_arrow_under_over_box::insert_at_cursor,  // text over and under
};

// clang-format off
constexpr int32_t k_sets[3][3] = {
    {30, 29, 31},  // right, left, both
    {46, 45, 47},  // arrow pairs: long right short left, short right long left, both long
    {49, 48, 50},  // harpoon pairs in the same order
};
// clang-format on

}  // namespace

bool cdo_longarrow::run_item(ceqn_do_result& result, int32_t item) {
  return k_forms[(item / 3) % 3](*editor, result, k_sets[item / 9][item % 3]);
}
