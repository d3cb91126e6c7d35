#include "editor/cdo_triangle.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    469,  // 0 \triangleleft
    472,  // 1 \triangleright
    474,  // 2 \triangleup
    468,  // 3 \triangledown
    514,  // 4 \vartriangleleft
    515,  // 5 \vartriangleright
    491,  // 6 \unlhd
    492,  // 7 \unrhd
    335,  // 8 \ntriangleleft
    337,  // 9 \ntriangleright
    336,  // 10 \ntrianglelefteq
    338,  // 11 \ntrianglerighteq
    268,  // 12 \lhd
    399,  // 13 \rhd
    93,   // 14 \bigtriangleup
    92,   // 15 \bigtriangledown
    101,  // 16 \blacktriangleleft
    102,  // 17 \blacktriangleright
    99,   // 18 \blacktriangle
    100,  // 19 \blacktriangledown
    301,  // 20 \nabla
    570,  // 21 \increment
    571,  // 22 \vertDelta
    572,  // 23 \reverseDelta
    284,  // 24 \ltimes
    411,  // 25 \rtimes
    17,   // 26 \Join
    104,  // 27 \bowtie
    59,   // 28 \angle
    576,  // 29 \angleleft
    306,  // 30 \neg
    577,  // 31 \negreverse
    667,  // 32 \angleunderbar
    668,  // 33 \angleleftunderbar
    669,  // 34 \angledoubleunderbar
    670,  // 35 \angleleftdoubletunderbar
    287,  // 36 \measuredangle
    428,  // 37 \sphericalangle
    578,  // 38 \sphericalwingangle
    579,  // 39 \vertsphericalangle
};
// clang-format on

}  // namespace

cdo_triangle::cdo_triangle(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
