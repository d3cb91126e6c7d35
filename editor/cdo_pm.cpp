#include "editor/cdo_pm.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    378,  // 0 \plus
    291,  // 1 \minus
    187,  // 2 \equal
    304,  // 3 \ne
    379,  // 4 \pm
    293,  // 5 \mp
    464,  // 6 \times
    169,  // 7 \div
    414,  // 8 \setminus
    677,  // 9 \colon
    678,  // 10 \coloncolon
    692,  // 11 \slashdiv
    170,  // 12 \divideontimes
    63,   // 13 \ast
    436,  // 14 \star
    166,  // 15 \diamond
    134,  // 16 \circ
    126,  // 17 \bullet
    129,  // 18 \cdot
    131,  // 19 \centerdot
    103,  // 20 \bot
    466,  // 21 \top
    256,  // 22 \leftthreetimes
    408,  // 23 \rightthreetimes
    516,  // 24 \vdash
    157,  // 25 \dashv
    500,  // 26 \vDash
    49,   // 27 \Vdash
    341,  // 28 \nvdash
    340,  // 29 \nvDash
    300,  // 30 \nVdash
    299,  // 31 \nVDash
    174,  // 32 \dotplus
    497,  // 33 \uplus
    292,  // 34 \models
    232,  // 35 \intercal
    638,  // 36 \plussim
    639,  // 37 \bigast
    640,  // 38 \simgtr
    641,  // 39 \bighat
};
// clang-format on

}  // namespace

cdo_pm::cdo_pm(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
