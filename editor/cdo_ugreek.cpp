#include "editor/cdo_ugreek.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    0,    // 0 \Alpha
    2,    // 1 \Beta
    14,   // 2 \Gamma
    7,    // 3 \Delta
    10,   // 4 \Epsilon
    53,   // 5 \Zeta
    11,   // 6 \Eta
    45,   // 7 \Theta
    16,   // 8 \Iota
    18,   // 9 \Kappa
    19,   // 10 \Lambda
    27,   // 11 \Mu
    28,   // 12 \Nu
    52,   // 13 \Xi
    30,   // 14 \Omicron
    33,   // 15 \Pi
    36,   // 16 \Rho
    41,   // 17 \Sigma
    44,   // 18 \Tau
    48,   // 19 \Upsilon
    32,   // 20 \Phi
    5,    // 21 \Chi
    34,   // 22 \Psi
    29,   // 23 \Omega
    673,  // 24 \varUpsilon
};
// clang-format on

constexpr int32_t k_silent[] = {25, 26, 27};

}  // namespace

cdo_ugreek::cdo_ugreek(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols, k_silent) {}
