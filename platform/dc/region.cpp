#include "platform/dc/region.h"

#include <algorithm>

namespace vq::platform {
namespace {

irect intersection(const irect& a, const irect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// a minus b as up to four disjoint bands: above, below, left and right of the overlap.
void subtract_rect(const irect& a, const irect& b, std::vector<irect>& out) {
  const irect o = intersection(a, b);
  if (o.empty()) {
    out.push_back(a);
    return;
  }
  const irect pieces[] = {
      {a.left, a.top, a.right, o.top},
      {a.left, o.bottom, a.right, a.bottom},
      {a.left, o.top, o.left, o.bottom},
      {o.right, o.top, a.right, o.bottom},
  };
  for (const irect& p : pieces)
    if (!p.empty()) out.push_back(p);
}

std::vector<irect> subtract_all(std::vector<irect> pieces, const std::vector<irect>& cut) {
  for (const irect& c : cut) {
    std::vector<irect> next;
    for (const irect& p : pieces) subtract_rect(p, c, next);
    pieces.swap(next);
    if (pieces.empty()) break;
  }
  return pieces;
}

}  // namespace

region::region(const irect& r) {
  if (!r.empty()) rects_.push_back(r);
}

irect region::bounds() const {
  if (rects_.empty()) return {};
  irect b = rects_.front();
  for (const irect& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool region::contains(std::int32_t x, std::int32_t y) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const irect& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  });
}

std::int64_t region::area() const {
  std::int64_t total = 0;
  for (const irect& r : rects_) total += std::int64_t(r.right - r.left) * (r.bottom - r.top);
  return total;
}

region& region::unite(const region& other) {
  for (const irect& r : other.rects_) {
    auto pieces = subtract_all({r}, rects_);
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  }
  return *this;
}

region& region::subtract(const region& other) {
  rects_ = subtract_all(std::move(rects_), other.rects_);
  return *this;
}

region& region::intersect(const region& other) {
  std::vector<irect> out;
  for (const irect& a : rects_)
    for (const irect& b : other.rects_)
      if (irect o = intersection(a, b); !o.empty()) out.push_back(o);
  rects_.swap(out);
  return *this;
}

region& region::offset(std::int32_t dx, std::int32_t dy) {
  for (irect& r : rects_) r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  return *this;
}

bool region::same_as(const region& other) const {
  return subtract_all(rects_, other.rects_).empty() && subtract_all(other.rects_, rects_).empty();
}

}  // namespace vq::platform
