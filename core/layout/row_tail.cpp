// A row's kept tail: membership, settling and the hand-over of a walk.
#include "core/layout/row_tail.h"

#include <atomic>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"

row_tail* kept_tail_of(const ceq* row) {
  if (!row || row->kind != ceq_kind_box) return nullptr;
  auto* info = node_info_as<cinfo_box>(row);
  return info ? info->tail.get() : nullptr;
}

row_tail* usable_tail(const ceq* row) {
  row_tail* tail = kept_tail_of(row);
  return tail && !tail->broken ? tail : nullptr;
}

bool in_kept_tail(const ceq* node) {
  if (!node || node->tail_tag == 0) return false;
  const row_tail* tail = kept_tail_of(node->parent);
  return tail && tail->tag == node->tail_tag;
}

int32_t pending_tail_shift(const ceq* node) {
  return in_kept_tail(node) ? kept_tail_of(node->parent)->pending : 0;
}

myrect placed_box(const ceq* node) {
  myrect b = node->box;
  b.offset(pending_tail_shift(node), 0);
  return b;
}

void settle_row_tail(ceq* row) {
  row_tail* tail = kept_tail_of(row);
  if (!tail || tail->pending == 0) return;
  // From the row's first child: the tail's first one may have been removed.
  for (ceq* c = row->child; c; c = c->next) {
    if (c->tail_tag == tail->tag) c->box.offset(tail->pending, 0);
  }
  tail->settled += tail->pending;
  tail->pending = 0;
  tail->far_off = false;
}

void drop_row_tail(ceq* row) {
  settle_row_tail(row);
  if (auto* info = row && row->kind == ceq_kind_box ? node_info_as<cinfo_box>(row) : nullptr) info->tail.reset();
}

void note_tail_touched(const ceq* node) {
  for (const ceq* n = node; n; n = n->parent) {
    if (in_kept_tail(n)) kept_tail_of(n->parent)->broken = true;
  }
}

uint32_t new_tail_tag() {
  // Only ever compared for equality: any value not handed out before will do
  // (a document may be laid out on any thread).
  static std::atomic<uint32_t> last{0};
  uint32_t tag = last.fetch_add(1, std::memory_order_relaxed) + 1;
  if (tag == 0) tag = last.fetch_add(1, std::memory_order_relaxed) + 1;
  return tag;
}

row_tail_guard& tail_guard() {
  static row_tail_guard guard;
  return guard;
}

void guard_row_tail(ceq* row) {
  row_tail* tail = kept_tail_of(row);
  if (!tail_guard().far_off || !tail || tail->far_off) return;
  for (ceq* c = row->child; c; c = c->next) {
    if (c->tail_tag == tail->tag) c->box.offset(-k_far_off, 0);
  }
  // Where each child and each record stands is unchanged: the boxes owe it more.
  tail->pending += k_far_off;
  tail->settled -= k_far_off;
  tail->far_off = true;
}

tail_takeover::tail_takeover(row_tail* tail) : tail_(tail && !tail->broken ? tail : nullptr) {}

bool tail_takeover::at(const ceq* child) {
  if (!tail_) return false;
  if (child == tail_->first) {
    passed_ = true;
  } else if (!passed_ && child->tail_tag == tail_->tag) {
    tail_->broken = true;
    tail_ = nullptr;
    return false;
  }
  const bool clean = is_clean(child);
  if (passed_ && clean && run_ >= k_tail_reach) return true;
  run_ = clean ? run_ + 1 : 0;
  return false;
}
