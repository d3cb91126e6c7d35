#include "editor/cdo_doteqdot.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    173,  // 0 \doteqdot
    409,  // 1 \risingdotseq
    193,  // 2 \fallingdotseq
    172,  // 3 \doteq
    135,  // 4 \circeq
    184,  // 5 \eqcirc
    471,  // 6 \triangleq
    188,  // 7 \equiv
    419,  // 8 \sim
    60,   // 9 \approx
    420,  // 10 \simeq
    144,  // 11 \cong
    67,   // 12 \backsim
    65,   // 13 \backapprox
    68,   // 14 \backsimeq
    69,   // 15 \backsimeqq
    527,  // 16 \wr
    61,   // 17 \approxeq
    127,  // 18 \bumpeq
    3,    // 19 \Bumpeq
    416,  // 20 \shortmid
    417,  // 21 \shortparallel
    289,  // 22 \mid
    366,  // 23 \parallel
    304,  // 24 \ne
    563,  // 25 \vertne
    564,  // 26 \nequiv
    565,  // 27 \vertnequiv
    627,  // 28 \neleft
    628,  // 29 \nequivleft
    629,  // 30 \mideq
    630,  // 31 \paralleleq
    326,  // 32 \nshortmid
    327,  // 33 \nshortparallel
    319,  // 34 \nmid
    322,  // 35 \nparallel
    566,  // 36 \slopeparallel
    567,  // 37 \nslopeparallel
    328,  // 38 \nsim
    303,  // 39 \ncong
    631,  // 40 \nbar
    632,  // 41 \nbareq
    633,  // 42 \sslasheq
    634,  // 43 \hateq
};
// clang-format on

}  // namespace

cdo_doteqdot::cdo_doteqdot(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
