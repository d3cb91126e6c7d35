/*
 * Runs a table-driven shift/reduce loop: the state on top of the stack and, where needed, the next
 * token select a shift, a reduction, acceptance or error recovery. States and values sit in two
 * parallel arrays under one index, so an entry is always pushed and popped as a pair. A reduction
 * lets the production's action build a node from the topmost values, frees what the action left
 * there and pushes the result under the go-to state. The stack owns its nodes, so a parse that
 * stops early releases them together with the driver.
 */
#include "import/tex/tex_parser.h"

#include <array>
#include <memory>
#include <new>

#include "core/base/vq_error.h"
#include "import/tex/tex_lexer.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_parse_tables.h"
#include "import/tex/tex_reader_state.h"

namespace {

constexpr int32_t k_no_token = -1;

class driver {
 public:
  driver(tex_reader_state& s) : s_(s), t_(tex_tables()) {}
  ~driver() {
    // Whatever is left on the stack (an abandoned parse) is freed here.
    for (int32_t i = 0; i <= top_; ++i) tex_delete_list(values_[i].node);
  }

  int32_t run();

 private:
  bool push(int32_t state, const tex_value& value) {
    // top_ is the index of the last entry: with 200 entries it is 199, and 199 + 1 >= 200 refuses
    // the next one.
    if (top_ + 1 >= tex_stack_size) {
      s_.stack_full = true;
      return false;
    }
    ++top_;
    states_[top_] = state;
    values_[top_] = value;
    return true;
  }
  void pop() { tex_delete_list(values_[top_--].node); }
  int32_t read_token() {
    const int32_t token = tex_lex(s_);
    lookahead_value_ = s_.slot;
    // A token entry owns no node. A pointer still in the slot would otherwise be freed when the
    // entry is popped.
    lookahead_value_.node = nullptr;
    lookahead_value_.lines_box = false;
    lookahead_value_.symbol = token <= 0 ? tk_end : token;
    return lookahead_value_.symbol;
  }
  enum class step { next, stop_ok, stop_fail, stop_action };
  step reduce(int32_t rule);
  step recover();

  tex_reader_state& s_;
  const tex_parse_tables& t_;
  std::array<int32_t, tex_stack_size> states_{};
  std::array<tex_value, tex_stack_size> values_{};
  int32_t top_ = -1;
  int32_t lookahead_ = k_no_token;
  tex_value lookahead_value_;
};

driver::step driver::reduce(int32_t rule_index) {
  const tex_rule& rule = tex_grammar()[rule_index];
  const int32_t n = rule.length;
  // With top_ at 7 and a production of three symbols, rhs covers entries 5, 6 and 7.
  tex_value* rhs = &values_[top_ - n + 1];
  // The result starts as a copy of $1's value; nodes pass on only when the
  // action says so.
  tex_value out = rhs[0];
  out.symbol = rule.lhs;
  out.node = nullptr;
  out.lines_box = false;
  out.last_line = nullptr;
  out.first_item = nullptr;
  out.line_work = tex_line_work::unknown;
  const bool ok = rule.action(s_, rhs, out, rule.arg);
  // What the action left in its values was not used and goes with them.
  for (int32_t i = 0; i < n; ++i) {
    // A node passed on as the result must leave its old entry, or the pops below would free it
    // while out still points at it.
    if (rhs[i].node == out.node) rhs[i].node = nullptr;
  }
  for (int32_t i = 0; i < n; ++i) pop();
  if (!ok) {
    tex_delete_list(out.node);
    return step::stop_action;
  }
  if (s_.drop_lookahead) {
    s_.drop_lookahead = false;
    lookahead_ = k_no_token;
  }
  // The state uncovered by the pops decides where the result goes, so this lookup has to follow
  // them.
  const int32_t target = t_.go_to(states_[top_], rule.lhs);
  if (target < 0 || !push(target, out)) {
    tex_delete_list(out.node);
    return step::stop_fail;
  }
  return step::next;
}

driver::step driver::recover() {
  // An error is counted only once recovery has run down to 0, one step per shifted token, so a
  // single mistake is not counted repeatedly.
  if (s_.recovery == 0) ++s_.error_count;
  if (s_.recovery < 3) {
    s_.recovery = 3;
    while (top_ >= 0) {
      const int32_t a = t_.action(states_[top_], tk_error);
      if (tex_parse_tables::is_shift(a)) {
        tex_value error_value;
        error_value.symbol = tk_error;
        return push(tex_parse_tables::shift_target(a), error_value) ? step::next : step::stop_fail;
      }
      if (top_ == 0) break;
      pop();
    }
    return step::stop_fail;
  }
  // Here recovery is still 3: no token was shifted since the last error, and popping again would
  // not help. The token is dropped instead, which is impossible at the end of the input.
  if (lookahead_ == tk_end) return step::stop_fail;
  lookahead_ = k_no_token;
  return step::next;
}

int32_t driver::run() {
  s_.error_count = 0;
  s_.recovery = 0;
  s_.drop_lookahead = false;
  push(0, tex_value{});
  for (;;) {
    const int32_t state = states_[top_];
    step st = step::next;
    // Such a state reduces before a token is read, so what the action changes in the reader is in
    // place when the lexer runs next.
    if (t_.without_lookahead[state]) {
      st = reduce(t_.default_reduction[state]);
    } else {
      if (lookahead_ == k_no_token) lookahead_ = read_token();
      const int32_t a = t_.action(state, lookahead_);
      if (a == tex_parse_tables::accept) {
        st = step::stop_ok;
      } else if (tex_parse_tables::is_shift(a)) {
        if (!push(tex_parse_tables::shift_target(a), lookahead_value_)) {
          st = step::stop_fail;
        } else {
          lookahead_ = k_no_token;
          if (s_.recovery > 0) --s_.recovery;
        }
      } else if (tex_parse_tables::is_reduce(a)) {
        st = reduce(tex_parse_tables::reduced_rule(a));
      } else if (t_.default_reduction[state] >= 0) {
        st = reduce(t_.default_reduction[state]);
      } else {
        st = recover();
      }
    }
    switch (st) {
      case step::next: break;
      case step::stop_ok: return 0;
      case step::stop_fail: return 1;
      case step::stop_action: return -1;
    }
  }
}

}  // namespace

int32_t tex_parse(tex_reader_state& s) {
  // The stacks are large: one allocation per parse, none in the loop.
  auto d = std::unique_ptr<driver>(new (std::nothrow) driver(s));
  if (!d) return -1;
  try {
    return d->run();
  } catch (const vq_error&) {
    return -1;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}
