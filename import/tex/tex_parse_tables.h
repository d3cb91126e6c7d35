#pragma once
// LALR(1) parse tables of the TeX grammar, built from the production rows
// the first time they are needed (a few milliseconds): LR(0) item sets,
// lookaheads by spontaneous generation and propagation, then an action row
// per state with yacc's default reductions (the most frequent reduction of a
// state that does not shift the error token).
#include <cstdint>
#include <span>
#include <vector>

#include "import/tex/tex_grammar.h"

struct tex_parse_tables {
  // One entry of the action rows.
  static constexpr int32_t error = 0;
  static constexpr int32_t accept = INT32_MAX;
  static bool is_shift(int32_t a) { return a > 0 && a != accept; }
  static bool is_reduce(int32_t a) { return a < 0; }
  static int32_t shift_target(int32_t a) { return a - 1; }
  static int32_t reduced_rule(int32_t a) { return -a - 1; }

  int32_t state_count = 0;
  std::vector<int32_t> actions;            // state x terminal
  std::vector<int32_t> gotos;              // state x nonterminal: target state or -1
  std::vector<int32_t> default_reduction;  // rule, or -1
  std::vector<uint8_t> without_lookahead;  // reduce by the default without reading a token
  int32_t shift_reduce_conflicts = 0;
  int32_t reduce_reduce_conflicts = 0;

  int32_t action(int32_t state, int32_t terminal) const { return actions[state * tex_terminal_count + terminal]; }
  int32_t go_to(int32_t state, int32_t nonterminal) const {
    return gotos[state * tex_nonterminal_count + (nonterminal - tex_terminal_count)];
  }
  bool shifts_error(int32_t state) const { return is_shift(action(state, tk_error)); }
};

tex_parse_tables tex_build_parse_tables(std::span<const tex_rule> grammar);
// The tables of tex_grammar(), built once per process.
const tex_parse_tables& tex_tables();
