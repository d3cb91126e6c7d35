#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

class ceq;

// Character (kind 5): its built-in function name and its accents. Each slot
// starts a sibling list of accents stacked at that position (0 left,
// 1 right, 2 upper, 4 the fourth position; 3 unused); `accents` starts the
// chain in attach order, continued by each accent's next_accent.
class cinfo_char final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_char";
  static constexpr int accent_slots = 5;
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  // The chain and the index first: the walks that test them then find them
  // in the record's first cache line.
  ceq* accents = nullptr;
  int32_t function_index = 0;  // 0..48, or -1
  ceq* accent_slot[accent_slots] = {};
};
