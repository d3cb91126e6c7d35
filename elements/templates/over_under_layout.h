#pragma once
// Measures shared by the over, under and arrow templates: the point size of
// the template's level, spacing parameters as device lengths at that size,
// the widening of overhangs on a base narrower than one point, and the
// horizontal placement of a decoration that sticks out by the overhangs.
// Device units, y downwards.
#include <cstdint>

class ceq;
class ceqn;

struct deco_measures {
  deco_measures(const ceqn& doc, const ceq* node);
  // Spacing parameter k as a device length at the template's size, and rounded.
  float s(int32_t k) const;
  int32_t r(int32_t k) const;

  const ceqn& doc;
  float size_pt;  // point size of the template's level
  float pt1;      // one point in device units
};

// When base width + both overhangs is below one point, each overhang grows
// by half the shortfall (truncated).
void widen_overhangs(const deco_measures& m, int32_t base_width, int32_t& left, int32_t& right);
// Centres the decoration on the base, shifts it by half the overhang
// difference, then moves both right so nothing lies left of the base's old
// left edge.
void place_with_overhangs(ceq* base, ceq* deco, int32_t left, int32_t right);
// True when the base's last item is an italic character.
bool ends_in_italic(const ceqn& doc, const ceq* base);
