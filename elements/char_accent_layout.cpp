#include "elements/char_accent_layout.h"

#include <algorithm>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_accent.h"

namespace {

// Spacing parameters converted at the character's size, rounded (device units).
struct accent_gaps {
  int32_t prime_height;       // bottoms of primes above the baseline
  int32_t prime_offset;       // gap after the ink (and between right primes)
  int32_t left_prime_offset;  // gap before the ink
  int32_t accent_height;      // least height of an upper accent's bottom above the baseline
  int32_t accent_min_gap;     // least gap between the ink and an upper accent
  int32_t rule;               // through-line thickness, at least 1
  float one_point;            // 1 pt in device units
};

accent_gaps gaps_at(const ceqn& doc, float s) {
  auto dev = [&](int32_t index) { return round_to_int(doc.unit_to_device(doc.get_spacing(index), s)); };
  accent_gaps g{};
  g.prime_height = dev(prime_height);
  g.prime_offset = dev(prime_offset);
  g.left_prime_offset = dev(left_prime_offset);
  g.accent_height = dev(accent_height);
  g.accent_min_gap = dev(accent_min_gap);
  g.rule = std::max(dev(negate_line_thickness), 1);
  g.one_point = doc.to_device(1.0f);
  return g;
}

int32_t w(const myrect& r) { return r.width(); }
int32_t h(const myrect& r) { return r.height(); }

void grow_above(myrect& box, const myrect& r) {
  box.left = std::min(box.left, r.left);
  box.top = std::min(box.top, r.top);
  box.right = std::max(box.right, r.right);
}

void grow_all(myrect& box, const myrect& r) {
  grow_above(box, r);
  box.bottom = std::max(box.bottom, r.bottom);
}

// Horizontal offset that centres an upper accent of width aw over the ink;
// italic letters lean right, so their accents sit 7.5 % of the size further right.
int32_t upper_x(const ceqn& doc, float s, bool italic, int32_t ink_width, int32_t aw) {
  if (italic) {
    const int32_t lean = static_cast<int32_t>(doc.to_device(s * 0.15f));
    return round_to_int((lean - aw + ink_width) * 0.5);
  }
  return round_to_int((ink_width - aw) * 0.5);
}

void place_upper(const ceqn& doc, ceq* n, const myrect& e, float s, const accent_gaps& g, ceq* first) {
  const bool italic = (doc.get_node_face_flags(n) & 2) != 0;
  const ceq* prev = nullptr;
  for (ceq* u = first; u; u = u->next) {
    // Each accent is centred over the ink by its own width: the box may have
    // grown left over a wider accent below, which must not shift this one.
    const int32_t xc = upper_x(doc, s, italic, w(e), w(u->box));
    if (!prev) {
      const int32_t y = std::min(e.top - g.accent_min_gap, n->baseline - g.accent_height);
      u->box.offset(e.left + xc, y - h(u->box));
    } else {
      u->box.offset(e.left + xc, prev->box.top - static_cast<int32_t>(g.one_point) - h(u->box));
    }
    grow_above(n->box, u->box);
    prev = u;
  }
}

void place_side(ceq* n, const myrect& e, const accent_gaps& g, ceq* first, bool before) {
  const ceq* prev = nullptr;
  for (ceq* a = first; a; a = a->next) {
    const int32_t y = n->baseline - g.prime_height - h(a->box);
    int32_t x;
    if (before) x = (prev ? prev->box.left : e.left) - g.left_prime_offset - w(a->box);
    else x = (prev ? prev->box.right : e.right) + g.prime_offset;
    a->box.offset(x, y);
    grow_above(n->box, a->box);
    prev = a;
  }
}

void place_overstrike(ceq* n, const myrect& e, const accent_gaps& g, ceq* first) {
  for (ceq* u = first; u; u = u->next) {
    myrect& x = u->extent;
    switch (celem_accent::type_of(u)) {
      case 0:
      case 17:
      case 18:
        u->box = x;
        u->box.offset(e.left + (w(e) - w(x)) / 2, e.top + (h(e) - h(x)) / 2);
        break;
      case 1:
        x.set(0, 0, w(e), g.rule);
        u->box = x;
        u->box.offset(e.left, e.top + (h(e) - g.rule) / 2);
        break;
      case 22:
        x.set(0, 0, w(e), static_cast<int32_t>(g.one_point + g.rule + g.rule));
        u->box = x;
        u->box.offset(e.left, e.top + (h(e) - h(x)) / 2);
        break;
      case 23:
        x.set(0, 0, g.rule, static_cast<int32_t>(h(e) + g.one_point + g.one_point));
        u->box = x;
        u->box.offset(e.left + (w(e) - g.rule) / 2, static_cast<int32_t>(e.top - g.one_point));
        break;
      case 24:
        x.set(0, 0, static_cast<int32_t>(g.one_point + g.rule + g.rule),
              static_cast<int32_t>(h(e) + g.one_point + g.one_point));
        u->box = x;
        u->box.offset(e.left + (w(e) - w(x)) / 2, static_cast<int32_t>(e.top - g.one_point));
        break;
      default:
        break;  // left where the accent's own layout put it
    }
    grow_all(n->box, u->box);
  }
}

}  // namespace

void char_accent_layout::place(ceqn& doc, ceq* n, float s) {
  auto* info = node_info_as<cinfo_char>(n);
  if (!info || !info->accents) return;
  const accent_gaps g = gaps_at(doc, s);
  const myrect e = n->extent;  // the ink as measured

  n->box.set(0, 0, w(n->box), e.bottom);
  place_upper(doc, n, e, s, g, info->accent_slot[celem_accent::upper]);
  place_side(n, e, g, info->accent_slot[celem_accent::left], true);
  place_side(n, e, g, info->accent_slot[celem_accent::right], false);
  place_overstrike(n, e, g, info->accent_slot[celem_accent::overstrike]);

  // Back to a box at (0, 0): the accents, the baseline and the ink move with it.
  const int32_t dx = -n->box.left;
  const int32_t dy = -n->box.top;
  for (ceq* a = info->accents; a; a = a->next_accent) a->box.offset(dx, dy);
  n->baseline += dy;
  n->extent.offset(dx, dy);
  n->box.offset(dx, dy);

  // The ink extent grows upward over the accents only.
  for (const ceq* a = info->accents; a; a = a->next_accent) {
    n->extent.top = std::min(n->extent.top, a->box.top + a->extent.top);
  }
}
