#pragma once
// A long row's kept tail (core/model/row_tail.h) as the layout driver, the
// edits and the readers of positions see it: which children belong to it,
// where a walk over the row's children hands over to it, and the settling of
// its pending shift before anything reads the tail's boxes.
#include <cstdint>

#include "core/base/myrect.h"

class ceq;
struct row_tail;

// How many clean children must stand between the last child an edit marked
// and the first child of a kept tail: a child's advance reads its left
// neighbour and, between two copies of a function name, the letters of the
// name before it (ten at most); an edit marks the letters whose styles it
// changes, so this is a margin beyond the reach.
inline constexpr int32_t k_tail_reach = 16;

// The row's kept tail when one is kept and no edit has reached into it; else null.
row_tail* usable_tail(const ceq* row);
// The row's kept tail, broken or not (its pending shift is owed all the same); else null.
row_tail* kept_tail_of(const ceq* row);
// True when the node is a child of its row's kept tail.
bool in_kept_tail(const ceq* node);
// How far across the node's own box still has to move: its tail's pending
// shift for a child of a kept tail, else 0.
int32_t pending_tail_shift(const ceq* node);
// The node's box where it stands: with what its row's kept tail still owes
// it. Readers that must not settle the tail (the caret after each key, the
// order of two siblings) read places through this.
myrect placed_box(const ceq* node);
// Adds the row's pending shift to the boxes of its tail's children, which then
// stand where a full layout puts them; the tail stays kept.
void settle_row_tail(ceq* row);
// Settles the row's tail and keeps it no longer.
void drop_row_tail(ceq* row);
// An edit marked the node or a node inside it: a kept tail holding it is
// placed anew by its row's next layout.
void note_tail_touched(const ceq* node);
// A tag no tail carried before.
uint32_t new_tail_tag();

// The test programs' guard: while a kept tail waits to be settled, its
// children's boxes stand `k_far_off` further off as well, so that whatever
// reads them without settling the tail first (or without placed_box) finds
// nothing where it looks. Off in the program, where it would cost a walk
// over the tail after each key.
struct row_tail_guard {
  bool far_off = false;
};
row_tail_guard& tail_guard();
inline constexpr int32_t k_far_off = 1 << 24;
// With the guard on: moves the row's kept tail far off, once until it settles.
void guard_row_tail(ceq* row);

// Where a walk over a row's children, from a child before the row's kept
// tail, hands over to the tail: at the first child of the tail or after it,
// once the child and the `k_tail_reach` children walked before it are clean.
// A child of the tail met before its first child means an edit removed the
// first child: the tail is broken and the walk goes on to the row's end.
class tail_takeover {
 public:
  explicit tail_takeover(row_tail* tail);
  // Called for each child, in order, before the walk handles it.
  bool at(const ceq* child);
  // Null once the tail is broken, or when none was usable.
  row_tail* tail() const { return tail_; }
  bool passed_first() const { return passed_; }
  // Clean children walked since the last one that was not.
  int32_t clean_run() const { return run_; }

 private:
  row_tail* tail_;
  bool passed_ = false;
  int32_t run_ = 0;
};
