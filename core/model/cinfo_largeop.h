#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

// Large operator and integral (kinds 8, 10).
class cinfo_largeop final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_largeop";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }
  void copy_from(const cinfo_largeop* src) {
    if (!src) return;
    symbol = src->symbol;
    limits = src->limits;
  }

  int32_t symbol = 0;  // symbol id; 450 selects the document's sum variant
  int32_t limits = 0;  // second argument of "\L" and "\I"
};
