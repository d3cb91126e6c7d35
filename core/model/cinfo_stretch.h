#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ceq_info.h"

// Stretchy glyph (kind 7).
class cinfo_stretch final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_stretch";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }
  void copy_from(const cinfo_stretch* src) {
    if (!src) return;
    whole_glyph = src->whole_glyph;
    variant = src->variant;
    kept_arguments = src->kept_arguments;
  }

  uint8_t whole_glyph = 0;
  int32_t variant = 0;  // 0..9
  // The unknown glyph standing in for a glyph of a newer version: the
  // arguments the text gave it (its subtype first), written back as read.
  // Empty for every other glyph.
  std::vector<std::string> kept_arguments;
};
