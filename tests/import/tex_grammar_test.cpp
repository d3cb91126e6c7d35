// The grammar's production table and the parse tables built from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "import/tex/tex_actions.h"
#include "import/tex/tex_grammar.h"
#include "import/tex/tex_parse_tables.h"
#include "import/tex/tex_reader_state.h"

namespace {

TEST(TexGrammar, RowsAreWellFormed) {
  const auto g = tex_grammar();
  // The start row, the 289 productions of the dialect and the four rows of
  // TexGrammar.OwnRowsBeyondTheDialect.
  ASSERT_EQ(g.size(), 294u);
  EXPECT_EQ(g[0].lhs, nt_accept);
  EXPECT_EQ(g[0].rhs[0], nt_input);
  EXPECT_EQ(g[0].rhs[1], tk_end);
  for (size_t r = 0; r < g.size(); ++r) {
    const tex_rule& rule = g[r];
    EXPECT_NE(rule.action, nullptr) << "rule " << r;
    EXPECT_FALSE(tex_is_terminal(rule.lhs)) << "rule " << r;
    ASSERT_GE(rule.length, 1) << "rule " << r;
    ASSERT_LE(rule.length, tex_max_rhs) << "rule " << r;
    for (int32_t i = 0; i < rule.length; ++i) {
      EXPECT_GE(rule.rhs[i], 0);
      EXPECT_LT(rule.rhs[i], tex_grammar_symbol_count);
      if (r > 0) EXPECT_NE(rule.rhs[i], tk_end) << "rule " << r;
    }
  }
}

bool has_rule(tex_symbol lhs, std::initializer_list<tex_symbol> rhs) {
  for (const tex_rule& rule : tex_grammar()) {
    if (rule.lhs != lhs || rule.length != static_cast<int32_t>(rhs.size())) continue;
    if (std::equal(rhs.begin(), rhs.end(), rule.rhs.begin())) return true;
  }
  return false;
}

// Rows the dialect's grammar does not have: an operator name without scripts,
// and a fraction with delimiters whose side may be "." for none (the dialect's
// three rows with two plain delimiters take that side instead).
TEST(TexGrammar, OwnRowsBeyondTheDialect) {
  EXPECT_TRUE(has_rule(nt_scripted, {kw_operatorname, nt_group}));
  EXPECT_TRUE(has_rule(nt_scripted, {kw_operatornamewithlimits, nt_group}));
  EXPECT_TRUE(has_rule(nt_fraction_delimiter, {nt_delimiter}));
  EXPECT_TRUE(has_rule(nt_fraction_delimiter, {kw_dot}));
  for (tex_symbol word : {kw_atopwithdelims, kw_overwithdelims}) {
    EXPECT_TRUE(has_rule(nt_scripted, {nt_argument, word, nt_fraction_delimiter, nt_fraction_delimiter, nt_argument}));
    EXPECT_FALSE(has_rule(nt_scripted, {nt_argument, word, nt_delimiter, nt_delimiter, nt_argument}));
  }
  EXPECT_TRUE(has_rule(nt_scripted, {nt_argument, kw_abovewithdelims, nt_fraction_delimiter, nt_fraction_delimiter,
                                     tk_thickness, nt_argument}));
}

TEST(TexGrammar, NoProductionIsListedTwice) {
  std::set<std::pair<int32_t, std::array<tex_symbol, tex_max_rhs>>> seen;
  for (const tex_rule& rule : tex_grammar()) {
    EXPECT_TRUE(seen.insert({rule.lhs, rule.rhs}).second) << tex_symbol_name(rule.lhs);
  }
}

// Every nonterminal derives something and is reached from the start.
TEST(TexGrammar, EveryNonterminalIsDefinedAndUsed) {
  std::set<int32_t> defined, used;
  for (const tex_rule& rule : tex_grammar()) {
    defined.insert(rule.lhs);
    for (int32_t i = 0; i < rule.length; ++i) used.insert(rule.rhs[i]);
  }
  for (int32_t nt = nt_input; nt < tex_grammar_symbol_count; ++nt) {
    EXPECT_TRUE(defined.count(nt)) << tex_symbol_name(nt);
    EXPECT_TRUE(used.count(nt)) << tex_symbol_name(nt);
  }
  // Words that reach the parser only to be refused: no production uses them.
  for (tex_symbol unused : {kw_def, kw_gdef, kw_halign, kw_font, kw_eqalignno, kw_leqalignno, kw_displaylines,
                            kw_displaystyle, kw_textstyle, kw_struct, kw_skew, kw_vfill}) {
    EXPECT_FALSE(used.count(unused)) << tex_symbol_name(unused);
  }
}

TEST(TexGrammar, TablesHaveNoConflicts) {
  const tex_parse_tables& t = tex_tables();
  EXPECT_EQ(t.shift_reduce_conflicts, 0);
  EXPECT_EQ(t.reduce_reduce_conflicts, 0);
  EXPECT_GT(t.state_count, 100);
  // Recovery happens right after the three openers and nowhere else.
  int32_t error_states = 0;
  for (int32_t st = 0; st < t.state_count; ++st) error_states += t.shifts_error(st);
  EXPECT_EQ(error_states, 3);
}

// Runs the tables over a token sequence (no actions): true when accepted.
bool accepts(const tex_parse_tables& t, std::span<const tex_rule> g, std::initializer_list<tex_symbol> tokens) {
  std::vector<int32_t> stack = {0};
  auto next = tokens.begin();
  for (int32_t steps = 0; steps < 1000; ++steps) {
    const int32_t state = stack.back();
    int32_t a = 0;
    if (t.without_lookahead[state]) {
      a = -t.default_reduction[state] - 1;
    } else {
      const tex_symbol look = next == tokens.end() ? tk_end : *next;
      a = t.action(state, look);
      if (a == tex_parse_tables::error && t.default_reduction[state] >= 0) a = -t.default_reduction[state] - 1;
    }
    if (a == tex_parse_tables::accept) return true;
    if (tex_parse_tables::is_shift(a)) {
      stack.push_back(tex_parse_tables::shift_target(a));
      ++next;
    } else if (tex_parse_tables::is_reduce(a)) {
      const tex_rule& r = g[tex_parse_tables::reduced_rule(a)];
      stack.resize(stack.size() - static_cast<size_t>(r.length));
      stack.push_back(t.go_to(stack.back(), r.lhs));
    } else {
      return false;
    }
  }
  return false;
}

// A grammar that is LALR(1) but not SLR(1):  S -> L = R | R,  L -> * R | id,
// R -> L. Lookaheads as coarse as FOLLOW sets give a conflict on "="; too few
// (lookaheads not propagated) leave reductions out.
TEST(TexGrammar, LookaheadsAreLalrPrecise) {
  constexpr tex_symbol S = nt_input, L = nt_line, Rn = nt_lines;
  constexpr tex_symbol eq = tk_amp, star = kw_sp, id = tk_char;
  auto rule = [](tex_symbol lhs, std::initializer_list<tex_symbol> rhs) {
    tex_rule r{lhs, static_cast<int32_t>(rhs.size()), {}, &act_none, 0};
    int32_t i = 0;
    for (tex_symbol s : rhs) r.rhs[i++] = s;
    return r;
  };
  const tex_rule toy[] = {
      rule(nt_accept, {S, tk_end}), rule(S, {L, eq, Rn}), rule(S, {Rn}), rule(L, {star, Rn}),
      rule(L, {id}),                rule(Rn, {L}),
  };
  const tex_parse_tables t = tex_build_parse_tables(toy);
  EXPECT_EQ(t.shift_reduce_conflicts, 0);
  EXPECT_EQ(t.reduce_reduce_conflicts, 0);
  EXPECT_EQ(t.state_count, 10);
  // After "* L", R -> L reduces on exactly "=" and the end: lookaheads that
  // only propagation brings there.
  const int32_t after_star = tex_parse_tables::shift_target(t.action(0, star));
  const int32_t after_l = t.go_to(after_star, L);
  for (tex_symbol look : {eq, tk_end}) {
    const int32_t a = t.action(after_l, look);
    ASSERT_TRUE(tex_parse_tables::is_reduce(a)) << tex_symbol_name(look);
    EXPECT_EQ(tex_parse_tables::reduced_rule(a), 5);
  }
  EXPECT_EQ(t.action(after_l, star), tex_parse_tables::error);
  EXPECT_TRUE(accepts(t, toy, {star, id, eq, id}));
  EXPECT_TRUE(accepts(t, toy, {star, star, id}));
  EXPECT_TRUE(accepts(t, toy, {id, eq, star, id}));
  EXPECT_FALSE(accepts(t, toy, {id, eq}));
  EXPECT_FALSE(accepts(t, toy, {eq, id}));
}

}  // namespace
