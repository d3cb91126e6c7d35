/*
 * Turns grammar rows into LALR(1) action and goto tables for a shift-reduce parser. The builder
 * runs its passes in a fixed order, each reading what the earlier ones left in its fields: rules
 * by nonterminal, FIRST sets, LR(0) states with transitions, lookaheads, then the tables. States
 * are kept as kernel items alone, and closures are worked out again where needed. The grammar must
 * have no empty production, and its rule 0 must be the start rule that ends in the end token.
 */
#include "import/tex/tex_parse_tables.h"

#include <algorithm>
#include <bitset>
#include <map>

namespace {

// Lookahead sets: one bit per terminal, and the marker bit of the
// propagation method ("lookahead to be propagated").
using lookaheads = std::bitset<256>;
// The marker shares the bitset with the terminals, so its bit must lie above each terminal number,
// which the assertion below checks.
constexpr size_t k_propagate = 255;
static_assert(tex_terminal_count < static_cast<int32_t>(k_propagate));

// An item: rule and dot position.
using item = int32_t;
// Three bits hold the dot, so a rule may have at most 7 symbols: the dot behind the last one
// equals the length. Rule 5 with dot 2 is 42, and adding 1 to an item moves its dot one symbol on,
// to 43.
constexpr item make_item(int32_t rule, int32_t dot) { return rule * 8 + dot; }
constexpr int32_t item_rule(item i) { return i / 8; }
constexpr int32_t item_dot(item i) { return i % 8; }

class builder {
 public:
  explicit builder(std::span<const tex_rule> g) : g_(g) {}
  tex_parse_tables build();

 private:
  // Nonterminals are numbered straight after the terminals, so the first one gets index 0.
  int32_t nt_index(int32_t symbol) const { return symbol - tex_terminal_count; }
  // Symbol after the dot, or -1 at the end of the rule.
  int32_t next_symbol(item i) const {
    const tex_rule& r = g_[item_rule(i)];
    return item_dot(i) < r.length ? r.rhs[item_dot(i)] : -1;
  }
  void index_rules();
  void compute_first();
  void build_states();
  // Nonterminals whose rules join the closure of the kernel, with their
  // lookaheads when `kernel_item` starts with the marker as its lookahead.
  void closure_lookaheads(item kernel_item, std::vector<lookaheads>& la, std::vector<bool>& member) const;
  void compute_lookaheads();
  tex_parse_tables make_tables();

  std::span<const tex_rule> g_;
  std::vector<std::vector<int32_t>> rules_of_;  // per nonterminal
  std::vector<lookaheads> first_;               // per nonterminal
  std::vector<std::vector<item>> kernels_;
  std::vector<std::map<int32_t, int32_t>> transitions_;  // symbol -> state
  // Lookaheads of each kernel item, and where it propagates them.
  std::vector<std::vector<lookaheads>> kernel_la_;
  // Indexed by state, then by position in that state's kernel; each pair is a target state and the
  // position in its kernel.
  std::vector<std::vector<std::vector<std::pair<int32_t, int32_t>>>> propagate_to_;
};

void builder::index_rules() {
  rules_of_.assign(tex_nonterminal_count, {});
  for (int32_t r = 0; r < static_cast<int32_t>(g_.size()); ++r) rules_of_[nt_index(g_[r].lhs)].push_back(r);
}

void builder::compute_first() {
  // No production is empty, so FIRST of a rule is FIRST of its first symbol.
  first_.assign(tex_nonterminal_count, {});
  // Rules may refer to nonterminals further down or to themselves, so passes repeat until no set
  // grows.
  for (bool changed = true; changed;) {
    changed = false;
    for (const tex_rule& r : g_) {
      const int32_t s = r.rhs[0];
      lookaheads add;
      if (tex_is_terminal(s))
        add.set(s);
      else
        add = first_[nt_index(s)];
      lookaheads& f = first_[nt_index(r.lhs)];
      if ((f | add) != f) {
        f |= add;
        changed = true;
      }
    }
  }
}

void builder::build_states() {
  std::map<std::vector<item>, int32_t> known;
  kernels_.push_back({make_item(0, 0)});
  known[kernels_[0]] = 0;
  transitions_.emplace_back();
  // The list grows while it is walked, so the loop goes by index and works on a copy of the
  // kernel; a reference would dangle after push_back.
  for (size_t st = 0; st < kernels_.size(); ++st) {
    // Closure: the kernel and every rule of a nonterminal that stands after a dot.
    std::vector<item> items = kernels_[st];
    std::vector<bool> added(tex_nonterminal_count, false);
    for (size_t k = 0; k < items.size(); ++k) {
      const int32_t s = next_symbol(items[k]);
      if (s < 0 || tex_is_terminal(s) || added[nt_index(s)]) continue;
      added[nt_index(s)] = true;
      for (int32_t r : rules_of_[nt_index(s)]) items.push_back(make_item(r, 0));
    }
    std::map<int32_t, std::vector<item>> by_symbol;
    for (item i : items) {
      const int32_t s = next_symbol(i);
      // $end after input is the accepting move, not a state.
      if (s < 0 || (item_rule(i) == 0 && s == tk_end)) continue;
      // The dot moves over the symbol, so the item is stored as it stands in the target state.
      by_symbol[s].push_back(i + 1);
    }
    for (auto& [symbol, kernel] : by_symbol) {
      // Sorted order makes equal item sets equal keys of the map, and the binary search in
      // compute_lookaheads depends on it too.
      std::sort(kernel.begin(), kernel.end());
      // The number offered is the one a new state would get; a known kernel keeps its old number
      // and nothing is added.
      auto [it, fresh] = known.emplace(kernel, static_cast<int32_t>(kernels_.size()));
      if (fresh) {
        kernels_.push_back(kernel);
        transitions_.emplace_back();
      }
      transitions_[st][symbol] = it->second;
    }
  }
}

void builder::closure_lookaheads(item kernel_item, std::vector<lookaheads>& la, std::vector<bool>& member) const {
  la.assign(tex_nonterminal_count, {});
  member.assign(tex_nonterminal_count, false);
  const int32_t s = next_symbol(kernel_item);
  if (s < 0 || tex_is_terminal(s)) return;
  auto first_of = [this](int32_t symbol) {
    return tex_is_terminal(symbol) ? lookaheads().set(symbol) : first_[nt_index(symbol)];
  };
  const tex_rule& kr = g_[item_rule(kernel_item)];
  const int32_t rest = item_dot(kernel_item) + 1;
  // For A -> x . B c, B gets the lookahead c; for A -> x . B, whatever follows A also follows B,
  // which the marker stands for.
  la[nt_index(s)] = rest < kr.length ? first_of(kr.rhs[rest]) : lookaheads().set(k_propagate);
  member[nt_index(s)] = true;
  // An item C -> . B d gives B the FIRST of d, or C's lookaheads when d is empty.
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t c = 0; c < tex_nonterminal_count; ++c) {
      if (!member[c]) continue;
      for (int32_t r : rules_of_[c]) {
        const tex_rule& rule = g_[r];
        if (tex_is_terminal(rule.rhs[0])) continue;
        const int32_t b = nt_index(rule.rhs[0]);
        // Looking at one symbol is enough because none can derive the empty string.
        const lookaheads add = rule.length > 1 ? first_of(rule.rhs[1]) : la[c];
        if (!member[b] || (la[b] | add) != la[b]) {
          member[b] = true;
          la[b] |= add;
          changed = true;
        }
      }
    }
  }
}

void builder::compute_lookaheads() {
  const size_t n = kernels_.size();
  kernel_la_.assign(n, {});
  propagate_to_.assign(n, {});
  for (size_t st = 0; st < n; ++st) {
    kernel_la_[st].assign(kernels_[st].size(), {});
    propagate_to_[st].assign(kernels_[st].size(), {});
  }
  auto kernel_slot = [this](int32_t state, item i) {
    const auto& k = kernels_[state];
    return static_cast<int32_t>(std::lower_bound(k.begin(), k.end(), i) - k.begin());
  };
  std::vector<lookaheads> la;
  std::vector<bool> member;
  for (size_t st = 0; st < n; ++st) {
    for (size_t ki = 0; ki < kernels_[st].size(); ++ki) {
      const item k = kernels_[st][ki];
      const int32_t x = next_symbol(k);
      // The accepting move has no entry in the transitions, so at() would throw for it.
      if (x < 0 || (item_rule(k) == 0 && x == tk_end)) continue;
      const int32_t target = transitions_[st].at(x);
      // Moving the dot doesn't change what may follow the rule, so the item passes its lookaheads
      // on to its successor.
      propagate_to_[st][ki].push_back({target, kernel_slot(target, k + 1)});
      closure_lookaheads(k, la, member);
      for (int32_t c = 0; c < tex_nonterminal_count; ++c) {
        if (!member[c]) continue;
        for (int32_t r : rules_of_[c]) {
          const int32_t to = transitions_[st].at(g_[r].rhs[0]);
          const int32_t slot = kernel_slot(to, make_item(r, 1));
          lookaheads spontaneous = la[c];
          spontaneous.reset(k_propagate);
          // These terminals hold whatever the kernel item's own lookaheads are; the marker is
          // stripped so that it never enters a final set.
          kernel_la_[to][slot] |= spontaneous;
          if (la[c].test(k_propagate)) propagate_to_[st][ki].push_back({to, slot});
        }
      }
    }
  }
  // Sets only gain bits, so the passes come to an end. The start item needs no seed, as rule 0
  // spells out the end token itself.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t st = 0; st < n; ++st) {
      for (size_t ki = 0; ki < kernels_[st].size(); ++ki) {
        for (auto [to, slot] : propagate_to_[st][ki]) {
          lookaheads& dst = kernel_la_[to][slot];
          if ((dst | kernel_la_[st][ki]) != dst) {
            dst |= kernel_la_[st][ki];
            changed = true;
          }
        }
      }
    }
  }
}

tex_parse_tables builder::make_tables() {
  tex_parse_tables t;
  const int32_t n = static_cast<int32_t>(kernels_.size());
  t.state_count = n;
  t.actions.assign(static_cast<size_t>(n) * tex_terminal_count, tex_parse_tables::error);
  t.gotos.assign(static_cast<size_t>(n) * tex_nonterminal_count, -1);
  t.default_reduction.assign(n, -1);
  t.without_lookahead.assign(n, 0);
  for (int32_t st = 0; st < n; ++st) {
    int32_t* row = &t.actions[static_cast<size_t>(st) * tex_terminal_count];
    bool shifts = false;
    for (auto [symbol, to] : transitions_[st]) {
      if (tex_is_terminal(symbol)) {
        // Stored one higher because 0 means error: a shift to state 6 is 7, while a reduction by
        // rule 3 is -4.
        row[symbol] = to + 1;
        shifts = true;
      } else {
        t.gotos[static_cast<size_t>(st) * tex_nonterminal_count + nt_index(symbol)] = to;
      }
    }
    std::map<int32_t, int32_t> uses;  // rule -> lookaheads it reduces on
    // With no empty rules a finished item always has its dot past 0, so it is in the kernel and no
    // closure is needed to find the reductions.
    for (size_t ki = 0; ki < kernels_[st].size(); ++ki) {
      const item k = kernels_[st][ki];
      if (item_rule(k) == 0 && next_symbol(k) == tk_end) {
        row[tk_end] = tex_parse_tables::accept;
        // Accepting counts as a shift here, since the state must read a token to see the end.
        shifts = true;
        continue;
      }
      if (next_symbol(k) >= 0) continue;
      const int32_t rule = item_rule(k);
      for (int32_t term = 0; term < tex_terminal_count; ++term) {
        if (!kernel_la_[st][ki].test(term)) continue;
        int32_t& a = row[term];
        if (tex_parse_tables::is_shift(a) || a == tex_parse_tables::accept) {
          ++t.shift_reduce_conflicts;  // yacc keeps the shift
        } else if (tex_parse_tables::is_reduce(a)) {
          ++t.reduce_reduce_conflicts;  // and the earlier rule
          // Kernel items are sorted by rule, so the earlier rule already holds the entry and its
          // count in uses stays right.
          a = -std::min(tex_parse_tables::reduced_rule(a), rule) - 1;
        } else {
          a = -rule - 1;
          ++uses[rule];
        }
      }
      // A rule that won no entry is still listed, so a state with two finished rules is not taken
      // for one with a single choice.
      uses.try_emplace(rule, 0);
    }
    if (uses.empty() || t.shifts_error(st)) continue;
    int32_t best = -1;
    int32_t most = -1;
    for (auto [rule, count] : uses) {
      // Rules come in ascending order and only a higher count replaces the best, so a tie goes to
      // the lower rule: with 3 uses each, rule 4 beats rule 9.
      if (count > most) {
        most = count;
        best = rule;
      }
    }
    t.default_reduction[st] = best;
    // Only terminals set shifts, so a state with gotos can still qualify.
    t.without_lookahead[st] = !shifts && uses.size() == 1;
  }
  return t;
}

tex_parse_tables builder::build() {
  index_rules();
  compute_first();
  build_states();
  compute_lookaheads();
  return make_tables();
}

}  // namespace

// The result holds only numbers, so the grammar rows need to live only as long as this call.
tex_parse_tables tex_build_parse_tables(std::span<const tex_rule> grammar) { return builder(grammar).build(); }

const tex_parse_tables& tex_tables() {
  // A local static is initialised on the first call, and concurrent first callers wait for it to
  // finish.
  static const tex_parse_tables tables = tex_build_parse_tables(tex_grammar());
  return tables;
}
