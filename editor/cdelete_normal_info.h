#pragma once
#include "core/model/ceq_info.h"

class ceq;

// Plain nodes deleted by Backspace, Delete or a block deletion. The deleted
// run stays chained through its sibling links in document order.
// Node links do not own nodes that are in the tree; nodes out of the tree
// belong to the command that holds this record.
class cdelete_normal_info : public ceq_info {
 public:
  static constexpr const char* class_name = "cdelete_normal_info";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* box = nullptr;
  ceq* before = nullptr;     // node before the run; null = start of the box
  ceq* latest = nullptr;     // most recently deleted node
  ceq* leftmost = nullptr;
  ceq* rightmost = nullptr;
};
