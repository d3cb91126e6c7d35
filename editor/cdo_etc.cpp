#include "editor/cdo_etc.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    373,  // 0 \partial
    190,  // 1 \eth
    227,  // 2 \infty
    505,  // 3 \varpropto
    82,   // 4 \beth
    156,  // 5 \daleth
    204,  // 6 \gimel
    143,  // 7 \complement
    580,  // 8 \aast
    581,  // 9 \aaast
    582,  // 10 \billiards
    583,  // 11 \dollar
    191,  // 12 \euro
    540,  // 13 \euro2
    541,  // 14 \euro3
    569,  // 15 \pounds
    544,  // 16 \degree
    182,  // 17 \emptyset
    573,  // 18 \perthousand
    635,  // 19 \emptysetsmall
    142,  // 20 \clubsuit
    427,  // 21 \spadesuit
    219,  // 22 \heartsuit
    167,  // 23 \diamondsuit
    91,   // 24 \bigstar
    98,   // 25 \blacksquare
    97,   // 26 \blacklozenge
    8,    // 27 \Diamond
    194,  // 28 \flat
    302,  // 29 \natural
    415,  // 30 \sharp
    138,  // 31 \circledS
    154,  // 32 \dag
    40,   // 33 \S
    31,   // 34 \P
    456,  // 35 \surd
    158,  // 36 \ddag
    585,  // 37 \ddag2
    586,  // 38 \dddag
    587,  // 39 \ddddag
    390,  // 40 \propto
    619,  // 41 \layedS
    620,  // 42 \layedDollar
    584,  // 43 \simline
};
// clang-format on

}  // namespace

cdo_etc::cdo_etc(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
