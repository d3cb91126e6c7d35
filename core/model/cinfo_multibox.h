/*
 * Keeps a box's line alignment and one number for each of up to 32 lines.
 */
#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

// Multi-line and row boxes (kinds 2, 3) and matrix columns.
class cinfo_multibox final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_multibox";
  static constexpr int max_lines = 32;
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }
  void copy_from(const cinfo_multibox* src) {
    if (!src) return;
    align = src->align;
    align_value = src->align_value;
    // Copies all 32 entries, since the record does not know how many lines are in use.
    for (int i = 0; i < max_lines; ++i) per_line[i] = src->per_line[i];
  }

  int32_t align = 0;  // line alignment mode 0..6
  int32_t align_value = 0;
  int32_t per_line[max_lines] = {};
};
