#pragma once
#include "core/model/ceq_info.h"

class ceq;

// Two lines of a multi-line box of three or more lines were joined.
// Node links do not own nodes that are in the tree; nodes out of the tree
// belong to the command that holds this record.
class cdelete_multibox_to_multibox_info : public ceq_info {
 public:
  static constexpr const char* class_name = "cdelete_multibox_to_multibox_info";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* kept_line = nullptr;
  ceq* removed_line = nullptr;
  ceq* join = nullptr;  // last node of the kept line before the join; null when it was empty
};
