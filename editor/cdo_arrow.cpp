#include "editor/cdo_arrow.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    248,  // 0 \leftarrow
    401,  // 1 \rightarrow
    275,  // 2 \longleftarrow
    278,  // 3 \longrightarrow
    20,   // 4 \Leftarrow
    37,   // 5 \Rightarrow
    23,   // 6 \Longleftarrow
    25,   // 7 \Longrightarrow
    252,  // 8 \leftrightarrow
    21,   // 9 \Leftrightarrow
    276,  // 10 \longleftrightarrow
    24,   // 11 \Longleftrightarrow
    253,  // 12 \leftrightarrows
    404,  // 13 \rightleftarrows
    251,  // 14 \leftleftarrows
    406,  // 15 \rightrightarrows
    493,  // 16 \uparrow
    177,  // 17 \downarrow
    46,   // 18 \Uparrow
    9,    // 19 \Downarrow
    494,  // 20 \updownarrow
    47,   // 21 \Updownarrow
    499,  // 22 \upuparrows
    178,  // 23 \downdownarrows
    250,  // 24 \leftharpoonup
    403,  // 25 \rightharpoonup
    249,  // 26 \leftharpoondown
    402,  // 27 \rightharpoondown
    405,  // 28 \rightleftharpoons
    254,  // 29 \leftrightharpoons
    708,  // 30 \leftleftharpoons
    709,  // 31 \rightrightharpoons
    495,  // 32 \upharpoonleft
    496,  // 33 \upharpoonright
    179,  // 34 \downharpoonleft
    180,  // 35 \downharpoonright
    710,  // 36 \leftrightharpoon
    711,  // 37 \rightleftharpoon
    476,  // 38 \twoheadleftarrow
    477,  // 39 \twoheadrightarrow
    551,  // 40 \shortrightlongleftarrows
    549,  // 41 \longrightshortleftarrows
    552,  // 42 \shortrightlongleftharpoons
    550,  // 43 \longrightshortleftharpoons
    22,   // 44 \Lleftarrow
    38,   // 45 \Rrightarrow
    279,  // 46 \looparrowleft
    280,  // 47 \looparrowright
    698,  // 48 \mapsfrom
    286,  // 49 \mapsto
    697,  // 50 \longmapsfrom
    277,  // 51 \longmapsto
    555,  // 52 \leftarrowtail
    556,  // 53 \rightarrowtail
    220,  // 54 \hookleftarrow
    221,  // 55 \hookrightarrow
    305,  // 56 \nearrow
    413,  // 57 \searrow
    457,  // 58 \swarrow
    342,  // 59 \nwarrow
    553,  // 60 \neswarrow
    554,  // 61 \nwsearrow
    26,   // 62 \Lsh
    39,   // 63 \Rsh
    247,  // 64 \leadsto
    407,  // 65 \rightsquigarrow
    255,  // 66 \leftrightsquigarrow
    712,  // 67 \longrightleftarrows
    699,  // 68 \leftspoon
    295,  // 69 \multimap
    700,  // 70 \leftfilledspoon
    701,  // 71 \rightfilledspoon
    548,  // 72 \curvearrowupright
    546,  // 73 \curvearrowrightdown
    545,  // 74 \curvearrowdownright
    547,  // 75 \curvearrowrightup
    152,  // 76 \curvearrowleft
    153,  // 77 \curvearrowright
    136,  // 78 \circlearrowleft
    137,  // 79 \circlearrowright
    702,  // 80 \dashleftarrow
    703,  // 81 \dashrightarrow
    704,  // 82 \dashleftrightarrow
    705,  // 83 \leftarrowtriangle
    706,  // 84 \rightarrowtriangle
    707,  // 85 \leftrightarrowtriangle
    665,  // 86 \circlearrowleftcenter
    666,  // 87 \circlearrowrightcenter
    313,  // 88 \nleftarrow
    325,  // 89 \nrightarrow
    296,  // 90 \nLeftarrow
    298,  // 91 \nRightarrow
    314,  // 92 \nleftrightarrow
    297,  // 93 \nLeftrightarrow
    713,  // 94 \shortleftarrow
    715,  // 95 \shortrightarrow
};
// clang-format on

}  // namespace

cdo_arrow::cdo_arrow(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
