#pragma once
// A region: a set of pixels held as disjoint rectangles, with union,
// difference and intersection. Regions used by the drawing code are built from
// rectangles (kept areas, selection areas, clips).
#include <span>
#include <vector>

#include "platform/dc/dc_types.h"

namespace vq::platform {

class region {
 public:
  region() = default;
  explicit region(const irect& r);
  // `area` minus every rectangle of `cuts` (which may overlap), in one sweep
  // over horizontal bands: fast for the hundreds of rectangles a screen of
  // nodes gives, where subtracting them one by one is quadratic.
  static region difference(const irect& area, std::span<const irect> cuts);

  bool empty() const { return rects_.empty(); }
  // Disjoint rectangles covering exactly the region (no particular order).
  const std::vector<irect>& rects() const { return rects_; }
  irect bounds() const;
  bool contains(std::int32_t x, std::int32_t y) const;
  // Number of pixels covered.
  std::int64_t area() const;

  region& unite(const region& other);
  region& subtract(const region& other);
  region& intersect(const region& other);
  region& offset(std::int32_t dx, std::int32_t dy);

  // Same pixel set.
  bool same_as(const region& other) const;

 private:
  std::vector<irect> rects_;
};

}  // namespace vq::platform
