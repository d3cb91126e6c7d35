#pragma once
#include <cstdint>

#include "core/base/myhash.h"

class ceq;

// One record of a document's nudge store: an ordered-list link to a nudged
// node (not owned). Hashes as its node.
class ceq_nudge : public myhash {
 public:
  explicit ceq_nudge(ceq* n = nullptr) : node(n) {}
  ~ceq_nudge() override;
  ceq_nudge(const ceq_nudge&) = delete;
  ceq_nudge& operator=(const ceq_nudge&) = delete;

  // Asks the other object whether it equals this record's node.
  bool equals(const myobj* other) const override;
  int32_t hash() const override;

  ceq_nudge* next = nullptr;
  ceq_nudge* prev = nullptr;
  ceq* node = nullptr;
};
