#include "editor/cdo_oplus.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    350,  // 0 \oplus
    349,  // 1 \ominus
    352,  // 2 \otimes
    351,  // 3 \oslash
    140,  // 4 \circledcirc
    141,  // 5 \circleddash
    139,  // 6 \circledast
    691,  // 7 \odiv
    108,  // 8 \boxplus
    107,  // 9 \boxminus
    109,  // 10 \boxtimes
    690,  // 11 \boxdiv
    85,   // 12 \bigcirc
    343,  // 13 \odot
    502,  // 14 \varnothing
    88,   // 15 \bigoplus
    688,  // 16 \boxvoid
    106,  // 17 \boxdot
    689,  // 18 \boxslash
    89,   // 19 \bigotimes
    693,  // 20 \checkmark
    694,  // 21 \CheckedBox
    696,  // 22 \male
    695,  // 23 \female
};
// clang-format on

}  // namespace

cdo_oplus::cdo_oplus(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
