#include "editor/cdo_nleq.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    318,  // 0 \nless
    311,  // 1 \ngtr
    323,  // 2 \nprec
    331,  // 3 \nsucc
    315,  // 4 \nleq
    308,  // 5 \ngeq
    316,  // 6 \nleqq
    309,  // 7 \ngeqq
    272,  // 8 \lneq
    206,  // 9 \gneq
    273,  // 10 \lneqq
    207,  // 11 \gneqq
    317,  // 12 \nleqslant
    310,  // 13 \ngeqslant
    324,  // 14 \npreceq
    332,  // 15 \nsucceq
    274,  // 16 \lnsim
    208,  // 17 \gnsim
    271,  // 18 \lnapprox
    205,  // 19 \gnapprox
    386,  // 20 \precnsim
    448,  // 21 \succnsim
    384,  // 22 \precnapprox
    446,  // 23 \succnapprox
    285,  // 24 \lvertneqq
    216,  // 25 \gvertneqq
    385,  // 26 \precneqq
    447,  // 27 \succneqq
};
// clang-format on

}  // namespace

cdo_nleq::cdo_nleq(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
