#include "editor/cdo_dddot.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    459,  // 0 \therefore
    80,   // 1 \because
    562,  // 2 \proportion
    246,  // 3 \ldots
    130,  // 4 \cdots
    561,  // 5 \hdots
    79,   // 6 \bdots
    162,  // 7 \ddots
    517,  // 8 \vdots
    679,  // 9 \hdotdot
    681,  // 10 \righttherefore
    680,  // 11 \lefttherefore
    682,  // 12 \diamonddots
    683,  // 13 \fivedots
    684,  // 14 \sixdots
    685,  // 15 \sevendots
    686,  // 16 \eightdots
    687,  // 17 \ninedots
    621,  // 18 \singlequoteleftdown
    622,  // 19 \singlequoteleftup
    623,  // 20 \singlequoterightdown
    624,  // 21 \dblquoteleftdown
    625,  // 22 \dblquoteleftup
    626,  // 23 \dblquoterightdown
};
// clang-format on

}  // namespace

cdo_dddot::cdo_dddot(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
