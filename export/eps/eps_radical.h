#pragma once
// The thirteen operands of the radical procedures (points and ratios of the
// font size), shared by the EPS and SVG radicals.
#include <cstdint>

#include "core/base/myrect.h"

class ceq;
class ceqn;

struct eps_radical_numbers {
  double pboxwidth = 0, pboxheight = 0, pfull = 0, pboxleft = 0, pboxbott = 0;
  double plinethick = 0, ptailthick = 0;
  double rate1 = 0, rate2 = 0, rate3 = 0, rate4 = 0, rate5 = 0;
  double ptailendthick = 0;

  // For a radical glyph node in `box` (layout units) with the rule thickness
  // (layout units) of its chain's first node.
  static eps_radical_numbers compute(const ceqn& doc, const ceq* node, const myrect& box, int32_t thickness);
};

// The width of a square-root or n-th-root template's sign (device units), 0
// for any other node.
int32_t root_sign_width(const ceqn& doc, const ceq* templ);
