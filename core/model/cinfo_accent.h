#pragma once
#include <cstdint>

#include "core/model/ceq_info.h"

// Accent node (kind 6): the accent type 0..29 the node's glyph was chosen from.
class cinfo_accent final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_accent";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  int32_t accent_type = 0;
};
