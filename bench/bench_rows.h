#pragma once
// Trees the benchmarks lay out and draw.
#include <cstdint>

class ceq;

// A box of `n` plain characters cycling through a small formula, auto-styled;
// the caller owns it.
ceq* long_row(int64_t n);
