#include "editor/cdo_largeop.h"

#include "editor/cdo_sum.h"

namespace {

// Operators in item order, five forms each.
// clang-format off
constexpr int32_t k_operators[] = {
    389,  // \prod
    145,  // \coprod
    84,   // \bigcap
    86,   // \bigcup
    94,   // \biguplus
    90,   // \bigsqcup
    96,   // \bigwedge
    95,   // \bigvee
};
// clang-format on

}  // namespace

bool cdo_largeop::run_item(ceqn_do_result& result, int32_t item) {
  return cdo_sum::insert_operator(*editor, result, item % cdo_sum::form_count,
                                  k_operators[item / cdo_sum::form_count]);
}
