/*
 * Stores corners as given and derives sizes and containment from them without reordering.
 */
#include "core/base/myrect.h"

#include <cstdlib>

void myrect::set(int32_t l, int32_t t, int32_t r, int32_t b) {
  left = l;
  top = t;
  right = r;
  bottom = b;
}

// Absolute differences in 64 bits so extreme corners cannot overflow;
// the result saturates at INT32_MAX.
static int32_t abs_diff(int32_t a, int32_t b) {
  const int64_t d = std::llabs(int64_t{a} - int64_t{b});
  // For 2147483647 and -1 the difference is 2147483648, returned as 2147483647.
  return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

int32_t myrect::width() const { return abs_diff(right, left); }
int32_t myrect::height() const { return abs_diff(bottom, top); }

void myrect::offset(int32_t dx, int32_t dy) {
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
}

bool myrect::equals_rect(const myrect& o) const {
  return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}

// Swapped edges contain no point: left 10 and right 4 give width 6, yet no x passes.
bool myrect::contains_xy(int32_t x, int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
