/*
 * Supplies the placement steps for operator templates: gaps are converted to device units, limits
 * and operands are moved against each other, and the node's box and baseline are taken from the
 * result. Positions change through relative moves, so several helpers count on a node still
 * standing at its starting top or left. finish_from_operand reads the final positions and
 * therefore comes last.
 */
#include "elements/templates/op_layout.h"

#include <algorithm>

#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl.h"
#include "elements/templates/limit_measures.h"

namespace op_layout {

float level_size(const ceqn& doc, int32_t level) {
  return cunit::to_points(doc.get_size(level), doc.get_full_size());
}

int32_t gap(const ceqn& doc, int32_t k, float base_pt, bool rounded) {
  const float v = doc.unit_to_device(doc.get_spacing(k), base_pt);
  // The cast cuts toward zero: 2.6 gives 3 when rounded and 2 otherwise.
  return static_cast<int32_t>(rounded ? v + 0.5f : v);
}

// Can be 0 when a point is smaller than one device unit.
int32_t p1(const ceqn& doc) { return static_cast<int32_t>(doc.to_device(1.0f)); }

// The extent is measured from the node's own box top, so box.top is added to compare ink between
// siblings.
int32_t ink_top(const ceq* c) { return c->box.top + c->extent.top; }
int32_t ink_bottom(const ceq* c) { return c->box.top + c->extent.bottom; }
int32_t width(const ceq* c) { return c->box.width(); }

void prepare_font(ceqn& doc, ceq* node) { ctempl::measure_font(doc, node, 0); }

int32_t axis_baseline(const ceq* node, const ceq* op) {
  return ctempl::center_baseline(node, op->box.top, op->box.bottom);
}

void hang_lower(ceqn& doc, ceq* op, int32_t ink_bottom_y, ceq* lower) {
  const int32_t one = p1(doc);
  ctempl::move(lower, 0, ink_bottom_y - lower->baseline + one);
  // Only ever moves down, until the limit's top is at least one point below the operator's centre.
  ctempl::move(lower, 0, std::max(0, doc.get_node_center_y(op) + one - lower->box.top));
}

void hang_upper(ceqn& doc, ceq* op, int32_t top, ceq* upper) {
  const int32_t one = p1(doc);
  ctempl::move(upper, 0, top - doc.get_node_center_y(upper) + one);
  // It can only move up here.
  ctempl::move(upper, 0, std::min(0, doc.get_node_center_y(op) - upper->box.bottom - one));
}

void put_below_upper(ceqn& doc, ceq* op, ceq* upper) {
  const float base = ctempl::point_size(doc, op);
  const int32_t g10 = gap(doc, limit_height, base);
  const int32_t g12 = std::max(gap(doc, limit_min_gap, base), 1);
  // The larger demand wins: with upper ink bottom 10, minimum gap 2, baselines 8 and 12 and g10
  // 18, the choice is between 12 and 14, so 14.
  ctempl::move(op, 0,
               upper->box.top + std::max(upper->extent.bottom + g12, upper->baseline - op->baseline + g10));
}

void put_lower_below(ceqn& doc, ceq* op, ceq* lower) {
  const float base = ctempl::point_size(doc, op);
  const int32_t g11 = gap(doc, limit_depth, base);
  const int32_t g12 = std::max(gap(doc, limit_min_gap, base), 1);
  const int32_t lb = limit_measures::first_baseline(lower);
  // The move is an offset, so the limit has to start at top 0.
  ctempl::move(lower, 0, op->box.top + std::max(op->baseline - lb + g11, op->extent.bottom + g12));
}

void center_pair(ceq* op, ceq* limit) {
  const int32_t wo = width(op);
  const int32_t wl = width(limit);
  // The narrower node moves, which keeps both at or right of their common left edge.
  if (wl > wo)
    ctempl::move(op, (wl - wo) / 2, 0);
  else
    ctempl::move(limit, (wo - wl) / 2, 0);
}

void put_limit_under_sign(const ceq* sign, ceq* lower, int32_t depth, int32_t min_gap) {
  ctempl::move(lower, 0, ink_bottom(sign) + std::max(depth - lower->baseline, min_gap));
}

void center_operand(const ceqn& doc, const ceq* node, ceq* operand) {
  if (operand->kind != ceq_kind_multibox && ctempl::align_code(node) != 1) return;
  // An em of the template's size, s percent of it below the baseline.
  const float d = doc.to_device(ctempl::point_size(doc, node));
  const float s = doc.get_spacing(baseline_displacement).value;
  const float above = d * (100.0f - s) / 100.0f;
  const float below = d * s / 100.0f;
  // With d 20 and s 25, above is 15 and below 5, so the baseline lands 5 under the box's middle.
  const auto t = static_cast<int32_t>(above - (above + below) / 2.0f);
  operand->baseline = (operand->box.top + operand->box.bottom) / 2 + t;
}

void pair_baselines(ceq* a, ceq* b) {
  // Baselines count from each box's top, so this lines up nodes whose tops are equal.
  if (a->baseline < b->baseline)
    ctempl::move(a, 0, b->baseline - a->baseline);
  else if (b->baseline < a->baseline)
    ctempl::move(b, 0, a->baseline - b->baseline);
}

void finish_from_operand(ceq* node, const ceq* operand) {
  update_box_from_children(node);
  update_extent_from_children(node);
  node->baseline = operand->box.top + operand->baseline;
}

}  // namespace op_layout
