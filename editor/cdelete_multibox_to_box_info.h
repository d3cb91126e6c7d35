#pragma once
#include "core/model/ceq_info.h"

class ceq;

// The two lines of a two-line box were joined into one box that took its place.
// Node links do not own nodes that are in the tree; nodes out of the tree
// belong to the command that holds this record.
class cdelete_multibox_to_box_info : public ceq_info {
 public:
  static constexpr const char* class_name = "cdelete_multibox_to_box_info";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* removed_multibox = nullptr;
  ceq* new_box = nullptr;
  ceq* join = nullptr;
};
