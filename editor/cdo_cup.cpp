#include "editor/cdo_cup.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    437,  // 0 \subset
    451,  // 1 \supset
    128,  // 2 \cap
    147,  // 3 \cup
    431,  // 4 \sqsubset
    433,  // 5 \sqsupset
    429,  // 6 \sqcap
    430,  // 7 \sqcup
    438,  // 8 \subseteq
    452,  // 9 \supseteq
    439,  // 10 \subseteqq
    453,  // 11 \supseteqq
    226,  // 12 \in
    312,  // 13 \ni
    432,  // 14 \sqsubseteq
    434,  // 15 \sqsupseteq
    42,   // 16 \Subset
    43,   // 17 \Supset
    4,    // 18 \Cap
    6,    // 19 \Cup
    519,  // 20 \vee
    522,  // 21 \wedge
    520,  // 22 \veebar
    72,   // 23 \barwedge
    657,  // 24 \subsetsmall
    658,  // 25 \supsetsmall
    659,  // 26 \capsmall
    660,  // 27 \cupsmall
    661,  // 28 \insmall
    662,  // 29 \nismall
    664,  // 30 \indownsmall
    663,  // 31 \inupsmall
};
// clang-format on

}  // namespace

cdo_cup::cdo_cup(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
