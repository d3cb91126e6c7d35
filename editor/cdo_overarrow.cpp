#include "editor/cdo_overarrow.h"

#include "elements/templates/ctempl_centerarrow.h"
#include "elements/templates/ctempl_overarrow.h"
#include "elements/templates/ctempl_underarrow.h"

namespace {

using arrow_insert = bool (*)(ceqn_editor&, ceqn_do_result&, int32_t);

constexpr int32_t k_arrows_per_form = 5;

struct arrow_form {
  arrow_insert insert;
  int32_t glyphs[k_arrows_per_form];
};

// Item = 5 x form + arrow.
// clang-format off
constexpr arrow_form k_forms[] = {
    {&ctempl_overarrow::insert_at_cursor,   {30, 29, 31, 53, 51}},  // over: right, left, both, harpoons up
    {&ctempl_underarrow::insert_at_cursor,  {30, 29, 31, 54, 52}},  // under: harpoons down
    {&ctempl_centerarrow::insert_at_cursor, {30, 29, 31, 53, 51}},  // through the middle
};
// clang-format on

}  // namespace

bool cdo_overarrow::run_item(ceqn_do_result& result, int32_t item) {
  const arrow_form& f = k_forms[item / k_arrows_per_form];
  return f.insert(*editor, result, f.glyphs[item % k_arrows_per_form]);
}
