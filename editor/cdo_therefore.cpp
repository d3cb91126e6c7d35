#include "editor/cdo_therefore.h"

namespace {

// clang-format off
constexpr int32_t k_symbols[] = {
    195,  // 0 \forall
    192,  // 1 \exists
    168,  // 2 \digamma
    12,   // 3 \Finv
    66,   // 4 \backepsilon
    307,  // 5 \nexists
    13,   // 6 \Game
    288,  // 7 \mho
    15,   // 8 \Im
    35,   // 9 \Re
    56,   // 10 \aleph
    526,  // 11 \wp
    181,  // 12 \ell
    225,  // 13 \imath
    238,  // 14 \jmath
    1,    // 15 \Bbbk
    218,  // 16 \hbar
    222,  // 17 \hslash
    568,  // 18 \hbarwide
    423,  // 19 \smallint
};
// clang-format on

}  // namespace

cdo_therefore::cdo_therefore(ceqn_editor* editor) : cdo_symbol_group(editor, k_symbols) {}
