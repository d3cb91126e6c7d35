#pragma once
// The words of spoken mathematics: the phrases that open an item, the
// modifiers that follow one, the style words, the fence names and the marks
// spoken under or over a base. Rows are tried in the order they stand.
#include <cstdint>

#include "convert/readers/speech/CMlMathSpeech.h"

namespace speech_tables {

struct named_value {
  const char* name;
  int value;
};

struct mark_word {
  const char* name;
  int32_t kind;   // CMlUnderOver kind: 43 arrow under, 44 arrow over, 45 under, 46 over
  int32_t value;  // arrow kind or template number
};

struct modifier_form {
  int32_t accent_kind;  // 1 after the base, 2 over it
  int32_t accent_code;
};

// Modifier rows and their values (the index into k_modifier_forms from 2 on).
inline constexpr named_value speech_modifier_table[] = {
    {"squared", 0},       {"cubed", 1},            {"over bar", 2},        {"vector", 3},
    {"over tilde", 4},    {"over dot", 5},         {"over double dot", 6}, {"over triple dot", 7},
    {"over hat", 8},      {"over degree", 9},      {"prime", 10},          {"double prime", 11},
    {"triple prime", 12}, {"degree", 13},
};

// "squared" at the start of these is part of a symbol's name.
inline constexpr const char* speech_squared_exceptions[] = {"squared dot", "squared minus", "squared plus",
                                                            "squared times"};

// Accents of the modifiers 2 to 13 (0 and 1 are the scripts "2" and "3").
inline constexpr modifier_form k_modifier_forms[] = {
    {0, 0}, {0, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 8}, {2, 9}, {2, 10}, {2, 12}, {2, 21}, {1, 5}, {1, 6}, {1, 7}, {1, 21},
};

inline constexpr named_value speech_keyword_table[] = {
    {"fraction", speech_fraction},
    {"vertical division", speech_vertical_division},
    {"superscript", speech_superscript},
    {"subscript", speech_subscript},
    {"overscript", speech_overscript},
    {"underscript", speech_underscript},
    {"subsuperscript", speech_subsuperscript},
    {"underoverscript", speech_underoverscript},
    {"sub", speech_sub},
    {"super", speech_super},
    {"over", speech_over},
    {"under", speech_under},
    {"squareroot", speech_squareroot},
    {"root index", speech_root_index},
    {"table", speech_table},
    {"crossout", speech_crossout},
    {"open", speech_open},
    {"cuberoot", speech_cuberoot},
    {"quadroot", speech_quadroot},
    {"to the power of", speech_super},
};

// Operators; the first eight are also the spoken names of symbols, which give
// way to the phrase.
inline constexpr named_value speech_operator_table[] = {
    {"sum", speech_sum},
    {"integral", speech_integral},
    {"double integral", speech_double_integral},
    {"triple integral", speech_triple_integral},
    {"product", speech_product},
    {"coproduct", speech_coproduct},
    {"intersection", speech_intersection},
    {"union", speech_union},
    {"space", speech_space},
    {"slash", speech_slash},
};

// Font style (2 bold, 4 italic, 6 both), or for "german" the fraktur variant.
inline constexpr named_value k_style_words[] = {
    {"italic bold", 6}, {"bold italic", 6}, {"italic", 4}, {"bold", 2}, {"german", 35},
};

inline constexpr named_value speech_left_fence_names[] = {
    {"left parenthesis", 3},     {"left bracket", 5},         {"left brace", 7},
    {"left anglebracket", 9},    {"vertical line", 22},       {"double vertical line", 24},
    {"triple vertical line", 57}, {"right bracket", 6},       {"left barred bracket", 33},
    {"left floor", 11},          {"right floor", 12},         {"left ceil", 13},
    {"right ceil", 14},
};

inline constexpr named_value speech_right_fence_names[] = {
    {"right parenthesis", 4},    {"right bracket", 6},        {"right brace", 8},
    {"right anglebracket", 10},  {"vertical line", 22},       {"double vertical line", 24},
    {"triple vertical line", 57}, {"left bracket", 5},        {"right barred bracket", 34},
    {"left floor", 11},          {"right floor", 12},         {"left ceil", 13},
    {"right ceil", 14},
};

inline constexpr mark_word speech_under_words[] = {
    {"bar", 45, 23},          {"under curly bracket", 45, 16}, {"under parenthesis", 45, 20},
    {"under bracket", 45, 18}, {"right arrow", 43, 30},        {"left arrow", 43, 29},
    {"right left arrow", 43, 31},
};

inline constexpr mark_word speech_over_words[] = {
    {"bar", 46, 23},         {"over curly bracket", 46, 15}, {"over parenthesis", 46, 19},
    {"over bracket", 46, 17}, {"tilda", 46, 41},              {"hat", 46, 42},
    {"right arrow", 44, 30}, {"left arrow", 44, 29},         {"right left arrow", 44, 31},
};

// Big operators of ReadSum by token kind (sum to union).
inline constexpr int32_t k_sum_symbols[] = {450, 389, 145, 84, 86};

}  // namespace speech_tables
