#pragma once
// The row layout's side of a kept tail (core/model/row_tail.h): placing a
// row's children up to where its tail takes over, taking placed children
// into the tail, and keeping a new tail after a layout that read the row to
// its end.
#include <cstdint>
#include <memory>

#include "core/base/myrect.h"

class ceq;
class ceqn;
struct row_tail;

namespace box_tail {

struct placed_run {
  ceq* stop = nullptr;         // the kept tail's first child; null: placed to the row's end
  int32_t x = 0;               // the left of `stop`, or the row's right end
  const ceq* last_dirty = nullptr;  // the last child placed that was not clean
  bool steps_back = false;          // a child placed left of the one before it
  int32_t widest = 0;               // the widest child placed
};

// Places the children from `from` on, from its own left. With a usable tail
// the walk stops where the tail takes over and the tail's pending shift
// becomes the distance its first child moves; children of the tail the walk
// passes leave it. Clean children well before the tail (the caret moved back)
// join it instead, when all up to it are clean. A tail found broken is placed
// to the end with the rest.
placed_run place_children(const ceqn& doc, ceq* from, row_tail* tail);

// The measures of the tail in the row's coordinates: its ink and right end
// across, with the pending shift.
myrect ink_of(const row_tail& tail);
int32_t end_of(const row_tail& tail);

// A new tail of the children from `first` to the row's end, gathered one child
// at a time by the walk that reads them.
class tail_builder {
 public:
  explicit tail_builder(const ceq* first);
  // Each child from the row's first read on, in order.
  void add(ceq* child);
  // The row's right end; null when no child reached the tail.
  std::unique_ptr<row_tail> finish(int32_t end);

 private:
  std::unique_ptr<row_tail> tail_;
  bool reached_ = false;
};

}  // namespace box_tail
