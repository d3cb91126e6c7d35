#include "editor/cdo_leq.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    574,  // 0 \less
    575,  // 1 \greater
    380,  // 2 \prec
    442,  // 3 \succ
    257,  // 4 \leq
    198,  // 5 \geq
    258,  // 6 \leqq
    199,  // 7 \geqq
    259,  // 8 \leqslant
    200,  // 9 \geqslant
    186,  // 10 \eqslantless
    185,  // 11 \eqslantgtr
    264,  // 12 \lessgtr
    214,  // 13 \gtrless
    261,  // 14 \lessdot
    211,  // 15 \gtrdot
    265,  // 16 \lesssim
    215,  // 17 \gtrsim
    260,  // 18 \lessapprox
    210,  // 19 \gtrapprox
    262,  // 20 \lesseqgtr
    212,  // 21 \gtreqless
    263,  // 22 \lesseqqgtr
    213,  // 23 \gtreqqless
    269,  // 24 \ll
    202,  // 25 \gg
    270,  // 26 \lll
    203,  // 27 \ggg
    383,  // 28 \preceq
    445,  // 29 \succeq
    150,  // 30 \curlyvee
    151,  // 31 \curlywedge
    387,  // 32 \precsim
    449,  // 33 \succsim
    381,  // 34 \precapprox
    443,  // 35 \succapprox
    382,  // 36 \preccurlyeq
    444,  // 37 \succcurlyeq
    148,  // 38 \curlyeqprec
    149,  // 39 \curlyeqsucc
    426,  // 40 \smile
    196,  // 41 \frown
    64,   // 42 \asymp
    83,   // 43 \between
    425,  // 44 \smallsmile
    422,  // 45 \smallfrown
    241,  // 46 \langle
    392,  // 47 \rangle
};
// clang-format on

}  // namespace

cdo_leq::cdo_leq(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
