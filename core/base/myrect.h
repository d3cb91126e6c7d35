#pragma once
#include <cstdint>

#include "core/base/mypoint.h"

// Rectangle in device units, not normalised: width and height are absolute
// differences; containment includes the edges.
class myrect {
 public:
  myrect() = default;
  myrect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

  void set(int32_t l, int32_t t, int32_t r, int32_t b);
  void assign(const myrect& other) { *this = other; }
  int32_t width() const;
  int32_t height() const;
  void offset(int32_t dx, int32_t dy);
  bool equals_rect(const myrect& other) const;
  bool contains(const mypoint& p) const { return contains_xy(p.x, p.y); }
  bool contains_xy(int32_t x, int32_t y) const;

  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
