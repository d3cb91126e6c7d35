// Radical signs: the tick and the long stroke with its bar, two polylines
// whose outer halves a clip path cuts away for sharp outer edges; the
// right-to-left radical is the mirror image inside the same box.
#include <algorithm>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"

namespace {

struct radical_points {
  float L, R, B, Tp, th;
  float x0, x1, x2, x3, xs;
  float y0, ya, yv, e, S, c2, c76;
};

radical_points compute(const ceqn& doc, const ceq* node, const myrect& box, float th) {
  radical_points p{};
  float S = cunit::to_points(doc.get_size(node->get_size_level()), doc.get_full_size());
  if (S < 2) S = 12;
  const float w = static_cast<float>(box.width()) * 0.03125f;
  const float h = static_cast<float>(box.height()) * 0.03125f;
  const float k = std::clamp(((h - 1.5f * S) / S) * 0.1f + 1.0f, 1.0f, 2.0f);
  auto sp = [&](int32_t n) { return doc.unit_to_device(doc.get_spacing(n), S) / 32.0f; };
  const float c76 = sp(76) / S, c77 = sp(77) / S;
  float c1 = sp(78) / S;
  float c2 = c1 + sp(79) / S;
  float c3 = c2 + sp(80) / S;
  float E = doc.unit_to_device(doc.get_spacing(85), S);
  if (!(E > 0.5f * th)) E = 0.5f * th;
  float e = E * 0.03125f * k;
  const float q = svg_writer::root_sign_offset(doc, node->parent) * 0.03125f;
  // Proportions scaled so that the sign ends where the template puts the bar
  // (none to scale when the spacings are all zero).
  if (q != 0 && c3 != 0) {
    c1 = (q / S) * c1 / c3;
    c2 = (q / S) * c2 / c3;
    c3 = q / S;
  }
  if (const ceq* parent = node->parent) {
    const int32_t level = parent->get_size_level();
    if (level == 1 || level == 2 || level == 10) {
      const float u = doc.get_spacing(94).value / 100.0f;
      if (u > 0) e *= u;
      if (level == 10) e *= 0.75f;
    }
  }
  p.S = S;
  p.th = th;
  p.e = e;
  p.c2 = c2;
  p.c76 = c76;
  p.L = static_cast<float>(box.left) * 0.03125f;
  p.B = static_cast<float>(box.bottom) * 0.03125f;
  p.R = p.L + w;
  p.Tp = p.B - h;
  p.x0 = p.L + e;
  p.x1 = p.x0 + S * c1;
  p.x2 = p.x0 + S * c2;
  p.x3 = p.x0 + S * c3;
  p.xs = p.L + S * c2;
  p.y0 = p.B - h * c76;
  p.ya = p.B - h * (c76 + c77);
  // Without a tick width (spacing 78 at 0) the V's inner side is as steep
  // as the tick.
  p.yv = p.B - h * (c76 + c77 * (c1 != 0 ? c2 / c1 : 1.0f));
  return p;
}

void write_radical(svg_writer& w, epsf_t* first, bool mirrored) {
  if (!first || !first->node) return;
  int32_t T = first->node->value;
  if (T == 0 || T == 1) T = 1;
  const float th = static_cast<float>(T) / 32.0f;
  for (epsf_t* it = first; it && it->node; it = it->next) {
    const ceq* n = it->node;
    const radical_points p = compute(w.doc, n, it->box, th);
    // The mirror image keeps the box: x becomes L + R - x.
    auto X = [&](float x) { return mirrored ? p.L + p.R - x : x; };
    auto path = [&](std::initializer_list<svg_point> pts) {
      std::vector<svg_point> v;
      for (const svg_point& q : pts) v.emplace_back(X(static_cast<float>(q.first)), q.second);
      return svg_path_points(v, false);
    };
    const float B = p.B, Tp = p.Tp, L = p.L, R = p.R;
    svg_element defs = w.element("defs");
    svg_element clip = w.element_in(defs, "clipPath");
    const std::string id = w.next_clip_id();
    clip.set_attribute("id", id);
    clip.set_attribute("clip-rule", "evenodd");
    svg_element inner = w.element_in(clip, "path");
    inner.set_attribute("d", path({{p.x0, p.y0}, {p.x1, p.ya}, {p.x2, B - p.e - p.S * p.c2}, {p.x2, B},
                                  {p.x3, Tp + th}, {R, Tp + th}, {R, Tp}, {p.xs, Tp}, {p.xs, p.yv}}));
    svg_element outer = w.element_in(clip, "path");
    const float h = B - Tp;
    outer.set_attribute("d", path({{p.x0, B}, {p.x0, p.y0}, {L, B - p.e - h * p.c76}, {L, Tp}, {R, Tp}, {R, B}}));
    const std::string ref = "url(#" + id + ")";
    const std::string color = w.color_text(n->color);
    svg_element tick = w.element("path");
    tick.set_attribute("clip-path", ref);
    tick.set_attribute("d", path({{p.x0, p.y0}, {p.x1, p.ya}, {p.x2, B}}));
    tick.set_attribute("stroke-width", format_svg_number(th));
    tick.set_attribute("stroke", color);
    tick.set_attribute("fill", "none");
    svg_element stroke = w.element("path");
    stroke.set_attribute("clip-path", ref);
    stroke.set_attribute("d", path({{p.x2, B}, {p.x3, Tp + th}, {R, Tp + th}}));
    stroke.set_attribute("stroke-width", format_svg_number(2 * th / 3));
    stroke.set_attribute("stroke", color);
    stroke.set_attribute("fill", "none");
  }
}

}  // namespace

void svg_writer::write_sqrt(epsf_t* first) {
  write_radical(*this, first, false);
}

void svg_writer::write_rsqrt(epsf_t* first) {
  write_radical(*this, first, true);
}
