#pragma once
#include <cstdint>

// Integer point; nudges are held in 1/32 pt at 100 % zoom, other uses in
// device units.
class mypoint {
 public:
  mypoint() = default;
  mypoint(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  void set(int32_t x_, int32_t y_) {
    x = x_;
    y = y_;
  }
  void assign(const mypoint& other) { *this = other; }
  bool is_zero() const { return x == 0 && y == 0; }
  bool equals_point(const mypoint& other) const { return x == other.x && y == other.y; }

  int32_t x = 0;
  int32_t y = 0;
};
