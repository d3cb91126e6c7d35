// Box element: the row layout's side of a kept tail.
#include "elements/celem_box_tail.h"

#include <algorithm>
#include <memory>

#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/model/row_tail.h"
#include "elements/celem_box.h"

namespace box_tail {

namespace {

// A child's values in the records, its places across taken back to the
// records' terms by `across`.
void record_front(row_tail& tail, const ceq* c, int32_t across) {
  const myrect ink = child_ink(c);
  tail.baseline.push_front(c, c->baseline);
  tail.bottom.push_front(c, c->box.bottom);
  tail.ink_left.push_front(c, ink.left - across);
  tail.ink_top.push_front(c, ink.top);
  tail.ink_right.push_front(c, ink.right - across);
  tail.ink_bottom.push_front(c, ink.bottom);
}

void record_back(row_tail& tail, const ceq* c) {
  const myrect ink = child_ink(c);
  tail.baseline.push_back(c, c->baseline);
  tail.bottom.push_back(c, c->box.bottom);
  tail.ink_left.push_back(c, ink.left);
  tail.ink_top.push_back(c, ink.top);
  tail.ink_right.push_back(c, ink.right);
  tail.ink_bottom.push_back(c, ink.bottom);
}

void leave(row_tail& tail, ceq* c) {
  for (tail_extreme* e : {&tail.baseline, &tail.bottom, &tail.ink_left, &tail.ink_top, &tail.ink_right,
                          &tail.ink_bottom}) {
    e->leave(c);
  }
  c->tail_tag = 0;
}

// The placed children from `c` up to the tail's first child join the tail,
// when all of them are clean: an edit far before the tail (the caret moved
// back) then goes on from the tail near it. False, and nothing changed,
// when another edit lies between.
bool take_into_tail(row_tail& tail, ceq* c) {
  ceq* first = nullptr;
  for (ceq* d = c; d; d = d->next) {
    if (d == tail.first) {
      first = d;
      break;
    }
    if (!is_clean(d) || d->tail_tag == tail.tag) return false;
  }
  if (!first) return false;
  // Right to left, so that each joins at the tail's left.
  for (ceq* d = first->prev;; d = d->prev) {
    record_front(tail, d, tail.settled + tail.pending);
    d->box.offset(-tail.pending, 0);
    d->tail_tag = tail.tag;
    if (d == c) break;
  }
  tail.first = c;
  return true;
}

}  // namespace

placed_run place_children(const ceqn& doc, ceq* from, row_tail* tail) {
  placed_run run;
  int32_t x = from->box.left;
  tail_takeover takeover(tail);
  bool may_take = true;
  for (ceq* c = from; c; c = c->next) {
    if (row_tail* t = takeover.tail()) {
      if (may_take && !takeover.passed_first() && takeover.clean_run() >= k_tail_reach && is_clean(c) &&
          c->tail_tag != t->tag) {
        if (take_into_tail(*t, c)) {
          run.stop = c;
          break;
        }
        may_take = false;
      }
      if (takeover.at(c)) {
        run.stop = c;
        break;
      }
      if (takeover.tail() && c->tail_tag == t->tag) leave(*t, c);
    }
    if (!is_clean(c)) run.last_dirty = c;
    c->box.offset(x - c->box.left, 0);
    const int32_t advance = celem_box::advance(&doc, c);
    x = c->box.left + advance;
    // The next child stands where this one's advance ends.
    if (advance < 0 && c->next) run.steps_back = true;
    run.widest = std::max(run.widest, c->box.width());
  }
  run.x = x;
  if (run.stop) {
    row_tail* t = takeover.tail();
    t->first = run.stop;
    t->pending = x - run.stop->box.left;
  }
  return run;
}

myrect ink_of(const row_tail& tail) {
  const int32_t across = tail.settled + tail.pending;
  return {tail.ink_left.value() + across, tail.ink_top.value(), tail.ink_right.value() + across,
          tail.ink_bottom.value()};
}

int32_t end_of(const row_tail& tail) { return tail.end + tail.settled + tail.pending; }

tail_builder::tail_builder(const ceq* first) {
  if (!first) return;
  tail_ = std::make_unique<row_tail>();
  tail_->tag = new_tail_tag();
  tail_->first = first;
}

void tail_builder::add(ceq* child) {
  if (!tail_) return;
  if (child == tail_->first) reached_ = true;
  if (!reached_) return;
  child->tail_tag = tail_->tag;
  record_back(*tail_, child);
}

std::unique_ptr<row_tail> tail_builder::finish(int32_t end) {
  if (!tail_ || !reached_) return nullptr;
  tail_->end = end;
  return std::move(tail_);
}

}  // namespace box_tail
