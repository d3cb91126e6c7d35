#include "core/model/ceqn_nudge_list.h"

#include "core/model/ceq.h"

ceqn_nudge_list::ceqn_nudge_list() : myclasshashtable<ceq_nudge>(false, true) {
  head.next = &tail;
  tail.prev = &head;
}

ceqn_nudge_list::~ceqn_nudge_list() {
  // The table deletes the records; the sentinels must not point at them.
  clear();
  head.next = &tail;
  tail.prev = &head;
}

bool ceqn_nudge_list::contains(const ceq* node) const { return node && find(node, nullptr); }

void ceqn_nudge_list::add(ceq* node) {
  if (!node || contains(node)) return;
  auto* r = new ceq_nudge(node);
  put(node, r);
  r->prev = &head;
  r->next = head.next;
  head.next->prev = r;
  head.next = r;
}

bool ceqn_nudge_list::remove(ceq* node) {
  ceq_nudge* r = nullptr;
  if (!node || !find(node, &r) || !r) return false;
  r->prev->next = r->next;
  r->next->prev = r->prev;
  return myclasshashtable<ceq_nudge>::remove(node);
}
