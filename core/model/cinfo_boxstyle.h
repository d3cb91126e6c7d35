#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

// Box glyph (kind 7): its box style code, set by the glyph's creator.
class cinfo_boxstyle final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_boxstyle";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }
  void copy_from(const cinfo_boxstyle* src) {
    if (src) style = src->style;
  }

  int32_t style = 0;
};
