/*
 * Builds, at compile time, a table with one byte of class bits per terminal, so asking whether a
 * token belongs to a class takes a range check and a mask. The classes are separate bits, so one
 * token can be in several of them.
 */
#pragma once
// Classes of tokens the lexer tests on the token it handed out before.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "import/tex/tex_symbols.h"

inline constexpr uint8_t tex_class_fence_word = 0x01;         // "\left" "\right" and their b/c forms
inline constexpr uint8_t tex_class_delimiter_context = 0x02;  // the fence words and "\bigl" .. "\biggr"
inline constexpr uint8_t tex_class_single_char = 0x04;        // words taking one character
inline constexpr uint8_t tex_class_large_op = 0x08;           // "\sum" .. "\biguplus"
inline constexpr uint8_t tex_class_group_start = 0x10;        // MATH_OPEN, LBRACE
inline constexpr uint8_t tex_class_space_word = 0x20;         // the space words

namespace tex_detail {

constexpr std::array<uint8_t, tex_terminal_count> make_token_classes() {
  std::array<uint8_t, tex_terminal_count> t{};
  auto mark = [&t](uint8_t cls, std::initializer_list<tex_symbol> tokens) {
    // Bits are added to what is there, so a token named in several calls keeps its earlier
    // classes.
    for (tex_symbol s : tokens) t[s] |= cls;
  };
  // These words get both bits, 0x03 together, and so answer to either class; the "\bigl" group
  // below gets only 0x02.
  mark(tex_class_fence_word | tex_class_delimiter_context,
       {kw_left, kw_right, kw_bleft, kw_bright, kw_cleft, kw_cright});
  mark(tex_class_delimiter_context, {kw_bigl, kw_bigr, kw_Bigl, kw_Bigr, kw_biggl, kw_biggr});
  mark(tex_class_single_char,
       {kw_not, kw_midbar, kw_of, kw_sqrt, tk_pre_sub, tk_pre_sup, kw_sb, kw_sp, kw_hat, kw_check, kw_tilde,
        kw_acute, kw_grave, kw_dot, kw_ddot, kw_dddot, kw_bar, kw_vec, kw_bprime, kw_breve});
  mark(tex_class_large_op,
       {kw_sum, kw_int, kw_iint, kw_iiint, kw_prod, kw_oint, kw_oiint, kw_oiiint, kw_coprod, kw_xint, kw_xiint,
        kw_xiiint, kw_xoint, kw_xoiint, kw_xoiiint, kw_bigcap, kw_bigcup, kw_bigsqcup, kw_bigvee, kw_bigwedge,
        kw_bigodot, kw_bigotimes, kw_bigoplus, kw_biguplus});
  mark(tex_class_group_start, {tk_math_open, tk_lbrace});
  mark(tex_class_space_word, {kw_thinspace, kw_medspace, kw_thickspace, kw_space, kw_quad, kw_qquad});
  return t;
}

inline constexpr std::array<uint8_t, tex_terminal_count> token_classes = make_token_classes();

}  // namespace tex_detail

// One matching bit is enough, so 0x18 asks for a large operator or a group start. The range check
// guards the index, and a token outside the table is in no class.
constexpr bool tex_token_in(int32_t token, uint8_t cls) {
  return token >= 0 && token < tex_terminal_count && (tex_detail::token_classes[token] & cls) != 0;
}
