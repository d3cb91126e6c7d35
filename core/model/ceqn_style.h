#pragma once
// A named font style: face name and face bits (bit 0 bold, bit 1 italic).

#include <cstdint>

#include "core/base/mystring.h"

class ceqn_style {
 public:
  static constexpr int32_t bold = 1;
  static constexpr int32_t italic = 2;

  ceqn_style() = default;
  ceqn_style(const char* face_name, int32_t face_bits) : name(face_name), face(face_bits) {}
  ceqn_style(const ceqn_style&) = default;
  ceqn_style& operator=(const ceqn_style&) = default;
  virtual ~ceqn_style() = default;

  mystring name;
  int32_t face = 0;
};
