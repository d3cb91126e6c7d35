#pragma once
// Geometry helpers of the EPS writer: regular polygons for the box shapes,
// and the picture's bounding box in whole points.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/myrect.h"

class ceqn;

// n points on a circle: the angle advances by 2 pi / n before each point,
// point i = (cx + r cos(angle), cy + r sin(angle)). Nothing for n below 1.
std::vector<std::pair<float, float>> regular_polygon_points(float cx, float cy, float radius, double start,
                                                             int32_t n);

// The root box with the margins, in whole points (floor of left and top,
// ceiling of right and bottom), laid out at the export zoom; the document's
// zoom and layout are restored. Nudged nodes outside the root box are not
// included.
myrect compute_eps_bounding_box(ceqn& doc);

// sin^2(pi/10) and sin^2(pi/16): the pentagon and octagon proportions.
double eps_q5();
double eps_q8();
