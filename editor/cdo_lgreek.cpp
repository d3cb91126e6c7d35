#include "editor/cdo_lgreek.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    57,   // 0 \alpha
    81,   // 1 \beta
    197,  // 2 \gamma
    163,  // 3 \delta
    501,  // 4 \varepsilon
    530,  // 5 \zeta
    189,  // 6 \eta
    460,  // 7 \theta
    233,  // 8 \iota
    239,  // 9 \kappa
    240,  // 10 \lambda
    294,  // 11 \mu
    339,  // 12 \nu
    528,  // 13 \xi
    348,  // 14 \omicron
    376,  // 15 \pi
    400,  // 16 \rho
    418,  // 17 \sigma
    458,  // 18 \tau
    498,  // 19 \upsilon
    375,  // 20 \phi
    133,  // 21 \chi
    391,  // 22 \psi
    347,  // 23 \omega
    503,  // 24 \varphi
    674,  // 25 \varkappa
    507,  // 26 \varsigma
    504,  // 27 \varpi
    512,  // 28 \vartheta
    183,  // 29 \epsilon
    675,  // 30 \varpsi
};
// clang-format on

constexpr int32_t k_silent[] = {31};

}  // namespace

cdo_lgreek::cdo_lgreek(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols, k_silent) {}
