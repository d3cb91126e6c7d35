/*
 * Does set arithmetic on half-open rectangles that must stay disjoint, because area() sums them
 * and unite() appends to them without looking for overlaps. The operations unite, subtract and
 * same_as go through subtract_all, which cuts a list of pieces by one rectangle after another.
 * With many cuts, difference instead sweeps once from top to bottom and builds the free rectangles
 * directly. Rectangles without pixels are dropped before they are stored.
 */
#include "platform/dc/region.h"

#include <algorithm>

namespace vq::platform {
namespace {

// Inputs that don't meet give a right below the left or a bottom below the top, so callers test
// empty() before they use the result.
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
  // The bands above and below take the full width and the side pieces only the overlap's height,
  // so no corner is counted twice. Taking 4,4,6,6 out of 0,0,10,10 leaves 0,0,10,4 and 0,6,10,10,
  // then 0,4,4,6 and 6,4,10,6.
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
  // Each cut works on what the earlier cuts left, so disjoint pieces stay disjoint.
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

region region::difference(const irect& area, std::span<const irect> cuts) {
  region out;
  if (area.empty()) return out;
  std::vector<irect> in;
  // The area's own top and bottom are edges too, so rows that no cut touches still form bands.
  std::vector<std::int32_t> edges{area.top, area.bottom};
  for (const irect& c : cuts) {
    if (const irect o = intersection(c, area); !o.empty()) {
      in.push_back(o);
      edges.push_back(o.top);
      edges.push_back(o.bottom);
    }
  }
  std::sort(in.begin(), in.end(), [](const irect& a, const irect& b) { return a.top < b.top; });
  std::sort(edges.begin(), edges.end());
  // A repeated edge would make a band of no height.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  // Each band between two edges is covered by whole cuts only; its free
  // spans extend the rectangles of the band above when they are the same.
  std::vector<const irect*> active;
  std::vector<std::pair<std::int32_t, std::int32_t>> covered, spans, open_spans;
  std::vector<size_t> open;  // indices in out.rects_ of the rectangles growing down
  size_t next = 0;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const std::int32_t y0 = edges[i], y1 = edges[i + 1];
    while (next < in.size() && in[next].top <= y0) active.push_back(&in[next++]);
    // Bottoms are exclusive: a cut ending at y0 no longer covers this band.
    std::erase_if(active, [y0](const irect* r) { return r->bottom <= y0; });
    covered.clear();
    for (const irect* r : active) covered.emplace_back(r->left, r->right);
    std::sort(covered.begin(), covered.end());
    spans.clear();
    // x is the first column not yet known to be covered. For an area from 0 to 10 with cuts 2..5
    // and 4..7, the free spans are 0..2 and 7..10. The max keeps a cut nested in a wider one from
    // moving x back.
    std::int32_t x = area.left;
    for (const auto& [l, r] : covered) {
      if (l > x) spans.emplace_back(x, l);
      x = std::max(x, r);
    }
    if (x < area.right) spans.emplace_back(x, area.right);
    // A fully covered band has no spans, which also clears the open list, so equal spans further
    // down start new rectangles instead of growing across the gap.
    if (spans == open_spans) {
      for (size_t k : open) out.rects_[k].bottom = y1;
      continue;
    }
    open.clear();
    for (const auto& [l, r] : spans) {
      // Indices stay good when push_back moves the rectangles; pointers would not.
      open.push_back(out.rects_.size());
      out.rects_.push_back({l, y0, r, y1});
    }
    open_spans = spans;
  }
  return out;
}

irect region::bounds() const {
  if (rects_.empty()) return {};
  // Starting from a real rectangle keeps the origin out of the bounds of a region that lies away
  // from it.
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
  // One factor is widened first, as 50000 by 50000 pixels already passes 32 bits.
  for (const irect& r : rects_) total += std::int64_t(r.right - r.left) * (r.bottom - r.top);
  return total;
}

region& region::unite(const region& other) {
  for (const irect& r : other.rects_) {
    // Only the parts of r not yet held are appended, which keeps the list disjoint.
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
  // The same pixels can be cut up differently, so the lists aren't compared: each side must leave
  // nothing of the other.
  return subtract_all(rects_, other.rects_).empty() && subtract_all(other.rects_, rects_).empty();
}

}  // namespace vq::platform
