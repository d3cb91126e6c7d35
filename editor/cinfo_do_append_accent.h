#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

class ceq;

// Undo record of an accent appended to a character.
// Node links do not own nodes that are in the tree; nodes out of the tree
// belong to the command that holds this record.
class cinfo_do_append_accent : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_do_append_accent";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* character = nullptr;
  ceq* accent = nullptr;
  int32_t position = 0;  // accent slot 0..4, taken when undo detaches it
};
