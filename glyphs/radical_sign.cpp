#include "glyphs/radical_sign.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/element_paint.h"
#include "glyphs/glyph_fit.h"
#include "glyphs/glyph_value.h"
#include "platform/dc/dc.h"

namespace {

int32_t t_(float x) { return static_cast<int32_t>(x); }
bool script_level(int32_t level) { return level == 1 || level == 2 || level == 10; }

// Template subtypes of the radicals: square root, root with an index, and
// their right-to-left forms.
bool is_radical(const ceq* n) {
  return n->kind == ceq_kind_template && (n->subtype == 11 || n->subtype == 12 || n->subtype == 61 || n->subtype == 62);
}

// Whether the radicand's row holds a radical of its own.
bool holds_radical(const ceq* radicand) {
  for (const ceq* c = radicand->child; c; c = c->next) {
    if (is_radical(c)) return true;
  }
  return false;
}
// Raw number of a spacing entry as a ratio.
float ratio(const ceqn& doc, int32_t index) { return doc.get_spacing(index).value / 100.0f; }

}  // namespace

void size_radical(ceqn& doc, ceq* g, ceq* rad, bool mirrored) {
  if (!g || !g->parent || !rad) return;
  const float sz = glyph_level_points(doc, g->parent->get_size_level());
  const float sd = doc.to_device(sz);
  auto sp = [&](int32_t i) { return round_to_int(doc.unit_to_device(doc.get_spacing(i), sz)); };
  const int32_t overhang = sp(27);
  const int32_t gap = sp(26);
  const int32_t height = sp(22);
  const int32_t depth = sp(23);
  const int32_t min_gap = std::max(sp(29), 1);
  int32_t t = std::max(sp(28), 1);
  const int32_t level = g->get_size_level();
  if (script_level(level)) {
    const float p = ratio(doc, 94);
    if (p > 0) t = t_(std::max(static_cast<float>(t) * p, 1.0f));
    if (level == 10) t = t_(std::max(static_cast<float>(t) * 0.75f, 1.0f));
  }
  const float u = ratio(doc, 78) + ratio(doc, 79) + ratio(doc, 80);
  const float r = ratio(doc, 81);
  const int32_t max_w = sp(82);
  const int32_t w0 = t_(sd * u < static_cast<float>(max_w) ? static_cast<float>(max_w) : sd * u);
  const int32_t min_w = sp(75);

  // Minimum field: an empty radicand widens, a narrow one is centred in it.
  const int32_t rw = rad->box.width();
  if (rw < min_w) {
    if (rad->child) {
      rad->box.offset((min_w - rw) / 2, 0);
    } else {
      rad->box.right = rad->box.left + min_w;
      rad->extent.right = rad->extent.left + min_w;
    }
  }
  // A sign round another radical clears it by a size step more at both ends,
  // so that nested signs differ by a size as TeX's do, not by a hair.
  const int32_t gap_to_ink = min_gap + (holds_radical(rad) ? std::max(sp(fence_size_step), 0) : 0);
  g->baseline = std::max(rad->baseline - rad->extent.top + gap_to_ink, height) + t;
  // The least gap holds below the radicand's ink too: a sign round a fraction
  // or another radical reaches below it, as the bar stands above it, so that
  // the signs of nested radicals grow at both ends.
  const int32_t d = std::max(rad->extent.bottom - rad->baseline + gap_to_ink, depth);
  // The sign widens with the radicand's height above the size, up to w0.
  const float h = static_cast<float>(rad->box.height());
  const float w = std::min(sd * u + (h - sd) * r * u, static_cast<float>(w0));
  const int32_t bw = std::max(rad->box.width(), min_w);
  g->box.set(0, 0, t_(static_cast<float>(gap) + w + static_cast<float>(bw + overhang)), g->baseline + d);
  g->extent = g->box;
  set_glyph_stroke(g, t);
  rad->box.offset(mirrored ? overhang : t_(w + static_cast<float>(gap)), 0);
  if (g->baseline > rad->baseline)
    rad->box.offset(0, g->baseline - rad->baseline);
  else
    g->box.offset(0, rad->baseline - g->baseline);
}

namespace {

// Pen widths and stroke lengths of a drawn sign (device units).
struct radical_pens {
  int32_t bar = 1;       // t: long stroke and bar
  int32_t tail_end = 1;  // B
  int32_t tail = 1;      // O: short down-stroke
  float tw = 0, w2 = 0, w3 = 0, rise = 0, elevation = 1;
  int32_t shift = 0;     // dB = max(O - B, 0)

  static radical_pens of(const ceqn& doc, const ceq* n) {
    radical_pens p;
    const float full = doc.get_full_size();
    const float sz = glyph_level_points(doc, n->get_size_level());
    const float sd = doc.to_device(sz);
    const float hb = static_cast<float>(n->box.height());
    p.bar = std::max(n->value, 1);
    const float pen85 = doc.unit_to_device(doc.get_spacing(85), full) / 1.3f;
    const float pen74 = doc.unit_to_device(doc.get_spacing(74), full) / 1.3f;
    p.tail_end = std::max(round_to_int(pen85), 1);
    // The tail line thickens with the sign's height, by up to twice.
    float e = sd > 0 ? 1.0f + 0.1f * (hb - 1.5f * sd) / sd : 1.0f;
    e = std::clamp(e, 1.0f, 2.0f);
    p.tail = std::max(round_to_int(pen74 * e), p.bar);
    const int32_t level = n->get_size_level();
    if (script_level(level)) {
      const float s = ratio(doc, 94);
      if (s > 0) {
        const int32_t x = round_to_int(pen85 * s);
        p.tail_end = x > 1 ? x : 1;
        const int32_t y = round_to_int(pen74 * e * s);
        p.tail = y > p.bar ? y : p.bar;
      }
      if (level == 10) {
        p.tail_end = t_(std::max(static_cast<float>(p.tail_end) * 0.75f, 1.0f));
        p.tail = t_(std::max(static_cast<float>(p.tail) * 0.75f, static_cast<float>(p.bar)));
      }
    }
    const float r76 = ratio(doc, 76), r77 = ratio(doc, 77), r78 = ratio(doc, 78);
    const float r79 = ratio(doc, 79), r80 = ratio(doc, 80), r81 = ratio(doc, 81);
    const float u2 = r78 + r79;
    const float u = u2 + r80;
    const float mw = static_cast<float>(round_to_int(doc.unit_to_device(doc.get_spacing(82), sz)));
    const float s0 = static_cast<float>(t_(u > 0 ? std::max(sd, mw / u) : sd));
    const float g = std::max(sd * r78 + (hb - sd) * r81 * r78, 1.0f);
    p.tw = std::min(s0 * r78, g);
    p.w2 = std::min(s0 * u2, sd * u2 + (hb - sd) * r81 * u2);
    p.w3 = std::min(s0 * u, sd * u + (hb - sd) * r81 * u);
    p.shift = std::max(p.tail - p.tail_end, 0);
    p.elevation = std::max(hb * r76, 1.0f);
    p.rise = hb * r77;
    return p;
  }
};

}  // namespace

void draw_radical(vq::platform::dc& dc, const ceqn& doc, const ceq* n, bool mirrored) {
  if (!n) return;
  const radical_pens p = radical_pens::of(doc, n);
  const vq_colorref color = element_color(doc, n->color, dc.text_color());
  vq::platform::selected_brush brush(dc, vq::platform::solid_brush(color));
  vq::platform::selected_pen keep(dc, vq::platform::solid_pen(color, p.bar));
  auto pen = [&](int32_t w) { dc.select_pen(vq::platform::solid_pen(color, w)); };
  const int32_t l = n->box.left, top = n->box.top, r = n->box.right, bot = n->box.bottom;
  const int32_t tail_y = t_(static_cast<float>(bot) - p.elevation);
  const int32_t tail_top = t_(static_cast<float>(bot) - p.elevation - p.rise);
  if (!mirrored) {
    pen(p.tail_end);
    dc.move_to(l, tail_y);
    dc.line_to(t_(static_cast<float>(l) + p.tw + static_cast<float>(p.shift)), tail_top);
    pen(p.tail);
    dc.line_to(l + round_to_int(p.w2), bot);
    pen(p.bar);
    dc.line_to(t_(static_cast<float>(l) + p.w3), top);
    dc.line_to(r, top);
    return;
  }
  pen(p.bar);
  dc.move_to(l, top);
  dc.line_to(t_(static_cast<float>(r - p.bar) - p.w3), top);
  dc.line_to(r - p.bar - round_to_int(p.w2), bot);
  pen(p.tail);
  dc.line_to(t_(static_cast<float>(r - p.tail_end / 2 - p.tail) - p.tw + static_cast<float>(p.shift)), tail_top);
  pen(p.tail_end);
  dc.line_to(t_(static_cast<float>(r - p.tail) - p.tw + static_cast<float>(p.shift)), tail_top);
  dc.line_to(r - p.tail_end, tail_y);
}
