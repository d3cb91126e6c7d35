#pragma once
#include "core/model/ceq_info.h"

class ceq;

// The last accent of a character was deleted.
// Node links do not own nodes that are in the tree; nodes out of the tree
// belong to the command that holds this record.
class cdelete_accent_info : public ceq_info {
 public:
  static constexpr const char* class_name = "cdelete_accent_info";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* character = nullptr;
  ceq* accent = nullptr;
};
