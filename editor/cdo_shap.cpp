#include "editor/cdo_shap.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    588,  // 0 \circ2
    589,  // 1 \triangle2
    590,  // 2 \square2
    591,  // 3 \Diamond2
    595,  // 4 \pentagon
    596,  // 5 \hexagon
    594,  // 6 \parallelgram
    597,  // 7 \trapezoid
    598,  // 8 \trapezoidleft
    599,  // 9 \trapezoidright
    592,  // 10 \rect
    593,  // 11 \rectlong
    600,  // 12 \maleblock
    601,  // 13 \femaleblock
    655,  // 14 \maleblockL
    656,  // 15 \femaleblockL
    643,  // 16 \circ2L
    644,  // 17 \triangle2L
    645,  // 18 \square2L
    646,  // 19 \Diamond2L
    650,  // 20 \pentagonL
    651,  // 21 \hexagonL
    649,  // 22 \parallelgramL
    652,  // 23 \trapezoidL
    653,  // 24 \trapezoidleftL
    654,  // 25 \trapezoidrightL
    647,  // 26 \rectL
    648,  // 27 \rectlongL
};
// clang-format on

}  // namespace

cdo_shap::cdo_shap(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
