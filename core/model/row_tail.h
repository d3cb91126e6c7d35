#pragma once
// What the row layout keeps of a long row's children after an edit in its
// middle: the tail of the row, from the first child the edit did not reach to
// the end, is not placed again. A key moves the tail right by the new letter's
// advance; the move is kept as a pending shift, added to the tail's boxes
// when something reads them (core/layout/row_tail.h), so that a key typed in
// the middle or at the start of a long row costs the same as in a short one.
#include <cstdint>
#include <deque>
#include <utility>

class ceq;

// The least or greatest value of one measure of the tail's children, from any
// child of the tail to the row's end: the children whose value beats every
// value after them, leftmost first. The children are compared, never read
// (an edit may have removed one since).
class tail_extreme {
 public:
  explicit tail_extreme(bool greatest) : greatest_(greatest) {}

  // The next child to the right, while the tail is read up to the row's end.
  void push_back(const ceq* child, int32_t value) {
    while (!records_.empty() && !beats(records_.back().second, value)) records_.pop_back();
    records_.emplace_back(child, value);
  }
  // A child that joins the tail at its left.
  void push_front(const ceq* child, int32_t value) {
    if (records_.empty() || beats(value, records_.front().second)) records_.emplace_front(child, value);
  }
  // The tail's first child leaves it.
  void leave(const ceq* child) {
    if (!records_.empty() && records_.front().first == child) records_.pop_front();
  }
  bool empty() const { return records_.empty(); }
  // Over the whole tail; the tail is never empty while it is kept.
  int32_t value() const { return records_.front().second; }

 private:
  bool beats(int32_t a, int32_t b) const { return greatest_ ? a > b : a < b; }

  bool greatest_;
  std::deque<std::pair<const ceq*, int32_t>> records_;
};

// A row's kept tail. Its children carry `tag`; the boxes of those children
// lag their places by `pending` device units across. Horizontal values of the
// records are taken before any later shift: a record's place now is the value
// plus `settled` plus `pending`.
struct row_tail {
  uint32_t tag = 0;
  // The tail's first child: compared, never read (an edit may have removed it).
  const ceq* first = nullptr;
  int32_t pending = 0;  // not yet added to the tail's boxes
  int32_t settled = 0;  // added to them since the records were taken
  int32_t end = 0;      // the row's right end, in record terms
  // An edit reached into the tail: the next layout of the row places it anew.
  bool broken = false;
  // The test programs' guard moved the tail's boxes far off until it settles
  // (core/layout/row_tail.h).
  bool far_off = false;
  tail_extreme baseline{true};
  tail_extreme bottom{true};
  tail_extreme ink_left{false};
  tail_extreme ink_top{false};
  tail_extreme ink_right{true};
  tail_extreme ink_bottom{true};
};
