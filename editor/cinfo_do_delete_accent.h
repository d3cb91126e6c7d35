#pragma once
#include "core/model/ceq_info.h"

class ceq;

// Undo record of all accents removed from a character: its five position
// slots and chain head as they were before.
// Node links do not own nodes that are in the tree; nodes out of the tree
// belong to the command that holds this record.
class cinfo_do_delete_accent : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_do_delete_accent";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* character = nullptr;
  ceq* slots[5] = {};
  ceq* chain = nullptr;
};
