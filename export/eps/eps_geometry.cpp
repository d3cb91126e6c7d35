/*
 * Computes polygon corners, two shape proportions and the bounding box; the box needs a full
 * layout at the export zoom and a second one to put the document back.
 */
#include "export/eps/eps_geometry.h"

#include <cmath>
#include <numbers>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"

std::vector<std::pair<float, float>> regular_polygon_points(float cx, float cy, float radius, double start,
                                                             int32_t n) {
  std::vector<std::pair<float, float>> out;
  if (n < 1) return out;
  const double step = 2 * std::numbers::pi / n;
  double angle = start;
  for (int32_t i = 0; i < n; ++i) {
    // With n = 4 and start 0 the corners lie at 90, 180, 270 and 360 degrees, so the start angle
    // belongs to the last one.
    angle += step;
    out.emplace_back(static_cast<float>(cx + radius * std::cos(angle)),
                     static_cast<float>(cy + radius * std::sin(angle)));
  }
  return out;
}

double eps_q5() {
  const double s = std::sin(std::numbers::pi / 10);
  return s * s;
}

double eps_q8() {
  const double s = std::sin(std::numbers::pi / 16);
  return s * s;
}

myrect compute_eps_bounding_box(ceqn& doc) {
  if (!doc.root) return myrect();
  const int32_t zoom = doc.zoom;
  doc.zoom = 3200;
  doc.relayout_full(doc.root);
  auto margin = [&](int32_t n) { return doc.get_spacing(n).convert(cunit::points, 100.0f); };
  // This refers to the live box, so `out` must be complete before the second layout changes it. At
  // zoom 3200 a point is 32 units.
  const myrect& b = doc.root->box;
  const myrect out(static_cast<int32_t>(std::floor(b.left / 32.0f - margin(57))),
                   static_cast<int32_t>(std::floor(b.top / 32.0f - margin(59))),
                   static_cast<int32_t>(std::ceil(b.right / 32.0f + margin(58))),
                   static_cast<int32_t>(std::ceil(b.bottom / 32.0f + margin(60))));
  doc.zoom = zoom;
  doc.relayout_full(doc.root);
  return out;
}
