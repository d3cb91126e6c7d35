#include "editor/cdo_ncup.h"

#include "editor/cdo_negate.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "editor/palette_item_helpers.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    557,  // 0 \nsubset
    558,  // 1 \nsupset
    606,  // 2 \nsubsetsmall
    607,  // 3 \nsupsetsmall
    559,  // 4 \nin
    560,  // 5 \nni
    608,  // 6 \ninsmall
    609,  // 7 \nnismall
    440,  // 8 \subsetneq
    454,  // 9 \supsetneq
    508,  // 10 \varsubsetneq
    510,  // 11 \varsupsetneq
    441,  // 12 \subsetneqq
    455,  // 13 \supsetneqq
    509,  // 14 \varsubsetneqq
    511,  // 15 \varsupsetneqq
    615,  // 16 \varsubsetneqqvert
    617,  // 17 \varsupsetneqqvert
    614,  // 18 \varsubsetneqqleft
    616,  // 19 \varsupsetneqqleft
    329,  // 20 \nsubseteq
    333,  // 21 \nsupseteq
    330,  // 22 \nsubseteqq
    334,  // 23 \nsupseteqq
    603,  // 24 \ninrslash
    605,  // 25 \nnirslash
    602,  // 26 \ninlslash
    604,  // 27 \nnilslash
    671,  // 28 \varsubsetneqqright
    672,  // 29 \varsupsetneqqright
    611,  // 30 \ninsmallrslash
    610,  // 31 \ninsmalllslash
};
// clang-format on

constexpr int32_t k_table_items = 32;
constexpr int32_t k_subset = 437;  // \subset
constexpr int32_t k_supset = 451;  // \supset
constexpr int32_t k_not_stroke_item = 2;        // negation item: the \not stroke
constexpr int32_t k_backslash_stroke_item = 3;  // negation item: the backslash stroke

}  // namespace

cdo_ncup::cdo_ncup(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}

bool cdo_ncup::run_item(ceqn_do_result& result, int32_t item) {
  if (item < k_table_items) return cdo_symbol_group::run_item(result, item);
  ceqn_editor& ed = *editor;
  const int32_t symbol = (item % 2 == 0) ? k_subset : k_supset;
  const int32_t stroke = cdo_negate::stroke_type(item < 34 ? k_not_stroke_item : k_backslash_stroke_item);
  if (!insert_symbol(ed, result, symbol)) return false;
  // The stroke goes on the new symbol within the same step: undoing the
  // symbol takes the stroke with it.
  ceqn_do_result stroke_result;
  if (!cdo_negate::stroke_character(ed, stroke_result, stroke)) {
    take_back(ed, result);
    return false;
  }
  return true;
}
