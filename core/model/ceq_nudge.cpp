/*
 * Delegates hashing and equality to the linked node, which it does not own; without one the hash
 * is 0.
 */
#include "core/model/ceq_nudge.h"

#include "core/model/ceq.h"

ceq_nudge::~ceq_nudge() {
  next = nullptr;
  prev = nullptr;
  node = nullptr;
}

bool ceq_nudge::equals(const myobj* other) const { return other && other->equals(node); }

int32_t ceq_nudge::hash() const { return node ? node->hash() : 0; }
