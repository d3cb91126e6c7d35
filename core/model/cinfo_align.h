#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

// Most templates (kind 4): alignment of fences, scripts and the template.
class cinfo_align final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_align";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }
  void copy_from(const cinfo_align* src) {
    if (!src) return;
    mode = src->mode;
    align = src->align;
    align_value = src->align_value;
  }

  int32_t mode = 0;         // fence vertical alignment, or script alignment mode
  int32_t align = 0;        // 0 baseline, 1 center, 2 bottom
  int32_t align_value = 0;  // script shift in percent, or fence-height steps
};
