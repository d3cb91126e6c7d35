#include "elements/templates/radical_layout.h"

#include <algorithm>

#include "core/layout/node_measures.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "elements/templates/ctempl.h"
#include "glyphs/cvariable_rsqrt.h"
#include "glyphs/cvariable_sqrt.h"

namespace radical_layout {

void stretch(ceqn& doc, ceq* sign, ceq* radicand, bool right_to_left) {
  if (right_to_left)
    cvariable_rsqrt::instance.stretch_to(doc, sign, radicand);
  else
    cvariable_sqrt::instance.stretch_to(doc, sign, radicand);
}

void place_index(ceqn& doc, ceq* node, ceq* radicand, ceq* index, ceq* sign, bool right_to_left,
                 int32_t old_height) {
  const float pt = ctempl::point_size(doc, node);
  auto gv = static_cast<float>(round_to_int(ctempl::dev(doc, 24, pt)));  // index v gap
  const int32_t gh = round_to_int(ctempl::dev(doc, 25, pt));             // index h gap
  // Proportions of the sign, each a fraction of one em.
  const float e76 = ctempl::number(doc, 76) / 100.0f;  // tail end elevation
  const float h77 = ctempl::number(doc, 77) / 100.0f;  // tail end height
  const float t78 = ctempl::number(doc, 78) / 100.0f;  // tail end width
  const float t79 = ctempl::number(doc, 79) / 100.0f;  // tail width
  const float t80 = ctempl::number(doc, 80) / 100.0f;  // slope width
  const float f81 = ctempl::number(doc, 81) / 100.0f;  // width ratio
  const float em = ctempl::one_point(doc) * pt;

  // The tail grows with the template's height up to the width cap.
  const auto cap = static_cast<float>(static_cast<int32_t>(
      std::max(em * (t78 + t79 + t80),
               static_cast<float>(static_cast<int32_t>(ctempl::dev(doc, 82, pt))))));
  const float tail = (t78 + t79) * std::min(em + (static_cast<float>(old_height) - em) * f81, cap);
  const float unit_tail = em * (t78 + t79);
  const int32_t gh2 =
      unit_tail > 0.0f ? static_cast<int32_t>(static_cast<float>(gh) * (1.0f + tail / unit_tail))
                       : gh;

  if (right_to_left) {
    const auto dx = static_cast<int32_t>(static_cast<float>(sign->box.width() + gh2) - tail);
    ctempl::move(index, dx, 0);
  } else {
    const auto dx = static_cast<int32_t>(static_cast<float>(index->box.width() + gh2) - tail);
    if (dx > 0) {
      ctempl::move(sign, dx, 0);
      ctempl::move(radicand, dx, 0);
    } else {
      ctempl::move(index, -dx, 0);
    }
  }

  // A radicand taller than 1.3 em raises the index in proportion, as far as
  // the middle of the sign: higher, the index stands clear of the notch it
  // belongs to.
  const auto rh = static_cast<float>(radicand->box.height());
  const auto sign_height = static_cast<float>(sign->box.height());
  if (em > 0.0f && rh > 1.3f * em) {
    const auto raised = static_cast<float>(
        static_cast<int32_t>(gv * (1.0f + (rh / em - 1.0f) * ctempl::number(doc, 120) / 100.0f)));
    const float to_middle = sign_height * (0.5f - e76 - h77);
    gv = std::max(gv, std::min(raised, static_cast<float>(static_cast<int32_t>(to_middle))));
  }
  // The index's ink ends gv above the top of the tail end.
  const auto dy =
      static_cast<int32_t>(static_cast<float>(index->extent.bottom) + gv - sign_height * (1.0f - e76 - h77));
  if (dy > 0) {
    ctempl::move(sign, 0, dy);
    ctempl::move(radicand, 0, dy);
  } else {
    ctempl::move(index, 0, -dy);
  }
}

void finish(ceq* node, const ceq* radicand, const ceq* sign) {
  const int32_t top = radicand->box.top;
  int32_t base = top + radicand->baseline;
  switch (ctempl::align_code(node)) {
    case 1:
      base = ctempl::center_baseline(node, sign->box.top, sign->box.bottom);
      break;
    case 2:
      // From the radicand's top: the deeper of its own baseline and the
      // deepest baseline at its level (found in template coordinates).
      base = top + std::max(radicand->baseline,
                            max_baseline_at_level(radicand, radicand->level) - top);
      break;
    default:
      break;
  }
  ctempl::finish_plain(node, base);
}

void layout_with_index(ceqn& doc, ceq* node, bool right_to_left) {
  ceq* radicand = ctempl::child_at(node, 0);
  ceq* index = ctempl::child_at(node, 1);
  ceq* sign = ctempl::child_at(node, 2);
  if (!radicand || !index || !sign) return;
  for (int32_t round = 0; round < 2; ++round) {
    const int32_t height = node->box.height();
    if (round > 0) {
      // Back to where the layout driver hands the children over.
      for (ceq* c : {radicand, index, sign}) c->box.set(0, 0, c->box.width(), c->box.height());
    }
    stretch(doc, sign, radicand, right_to_left);
    place_index(doc, node, radicand, index, sign, right_to_left, height);
    finish(node, radicand, sign);
    if (node->box.height() == height) break;
  }
}

}  // namespace radical_layout
