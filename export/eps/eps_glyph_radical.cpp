// Radical signs: thirteen numbers from the box, the rule thickness and the
// document's radical proportions, drawn by the BUZ0sqr / BUZ0rsqr procedures.
#include <algorithm>
#include <cmath>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_radical.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// The two template subtypes for which root_sign_width gives a width; every other node gets 0.
constexpr int32_t k_sqrt_template = 11;
constexpr int32_t k_root_template = 12;

// The length of spacing n at size s, in points.
double spacing_points(const ceqn& doc, int32_t n, float s) { return doc.unit_to_device(doc.get_spacing(n), s) / 32.0; }
// The plain number of spacing n / 100, whatever its unit.
double spacing_ratio(const ceqn& doc, int32_t n) { return doc.get_spacing(n).value / 100.0; }

void write_radical(eps_context& run, std::string& out, epsf_t* first, bool right_to_left) {
  if (!first || !first->node) return;
  // The thickness comes from the first node and holds for the whole list. A stored 0 counts as 1,
  // which compute turns into 1/32 point.
  int32_t k = first->node->value;
  if (k == 0 || k == 1) k = 1;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const eps_radical_numbers r = eps_radical_numbers::compute(run.doc, p->node, p->box, k);
    // The order is fixed by what the PostScript procedures take from the stack, so a number cannot
    // be moved here alone.
    append_numbers(out, {r.pboxwidth, r.pboxheight, r.pfull, r.pboxleft, r.pboxbott, r.plinethick, r.ptailthick,
                         r.rate1, r.rate2, r.rate3, r.rate4, r.rate5, r.ptailendthick});
    out += right_to_left ? "BUZ0rsqr\r" : "BUZ0sqr\r";
    run.mark(right_to_left ? eps_proc::rsqr : eps_proc::sqr);
  }
}

}  // namespace

int32_t root_sign_width(const ceqn& doc, const ceq* templ) {
  if (!templ || templ->kind != ceq_kind_template ||
      (templ->subtype != k_sqrt_template && templ->subtype != k_root_template) || !templ->child) {
    return 0;
  }
  const int32_t radicand_height = templ->child->box.height();
  const float s = eps_level_points(doc, templ);
  const double d = doc.to_device(s);
  const double wr = spacing_ratio(doc, 78) + spacing_ratio(doc, 79) + spacing_ratio(doc, 80);
  const auto a = static_cast<int32_t>(doc.unit_to_device(doc.get_spacing(82), s));
  const double n = d * wr;
  // The result is the smaller of y and x, so spacing 82 limits how far the sign can widen. With d
  // = 320, wr = 0.5, a = 200 and spacing 81 at 0.1, n is 160 and x is 200. A radicand 640 high
  // gives y = 176, which is used; one 1520 high gives 220, which is cut to 200.
  const auto x = static_cast<int32_t>(n >= a ? n : a);
  const double y = n + (radicand_height - d) * spacing_ratio(doc, 81) * wr;
  return static_cast<int32_t>(y <= x ? y : x);
}

eps_radical_numbers eps_radical_numbers::compute(const ceqn& doc, const ceq* node, const myrect& box,
                                                 int32_t thickness) {
  eps_radical_numbers r;
  const float s = eps_level_points(doc, node);
  // A size below 2 points is replaced by 12, which also keeps the divisions by pfull below from
  // dividing by zero.
  r.pfull = s < 2.0f ? 12.0 : s;
  r.plinethick = thickness / 32.0;
  // Box units are 1/32 point. The absolute value keeps the size positive even if the edges are
  // swapped.
  r.pboxwidth = std::abs(box.right - box.left) / 32.0;
  r.pboxheight = std::abs(box.bottom - box.top) / 32.0;
  r.pboxleft = box.left / 32.0;
  r.pboxbott = box.bottom / 32.0;
  // Tall signs get thicker tails. At 12 points a box 42 points high gives (42 - 18) / 12 * 0.1 + 1
  // = 1.2; the factor is 1 up to 1.5 font sizes and reaches its limit of 2 at 11.5.
  const double f = std::clamp((r.pboxheight - 1.5 * r.pfull) / r.pfull * 0.1 + 1.0, 1.0, 2.0);
  r.ptailthick = std::max(r.plinethick, spacing_points(doc, 74, s)) * f;
  r.ptailendthick = std::max(r.plinethick / 2, spacing_points(doc, 85, s)) * f;
  r.rate1 = spacing_points(doc, 78, s) / r.pfull;
  // The rates are running sums in the order rate1, rate3, rate2, so rate2 is the full width of the
  // sign as a share of the font size.
  r.rate3 = r.rate1 + spacing_points(doc, 79, s) / r.pfull;
  r.rate2 = r.rate3 + spacing_points(doc, 80, s) / r.pfull;
  r.rate4 = spacing_points(doc, 76, s) / r.pfull;
  r.rate5 = spacing_points(doc, 77, s) / r.pfull;
  const double w = root_sign_width(doc, node->parent) / 32.0;
  // A zero sign width (spacings 78 to 80 at 0) leaves the rates alone.
  if (w != 0.0 && r.rate2 != 0.0) {
    const double q = w / r.pfull;
    // Scales the three sums so that the full width becomes q. Rates 0.1, 0.3 and 0.5 with q = 0.6
    // become 0.12, 0.36 and 0.6. rate2 is replaced last because the other two divide by its old
    // value.
    r.rate1 = r.rate1 * q / r.rate2;
    r.rate3 = r.rate3 * q / r.rate2;
    r.rate2 = q;
  }
  const int32_t parent_level = node->parent ? node->parent->get_size_level() : 0;
  // Radicals whose parent is at one of these size levels get their tails scaled by spacing 94,
  // unless that is zero or negative. Level 10 takes a further quarter off, so a ratio of 0.8 ends
  // as 0.6.
  if (parent_level == 1 || parent_level == 2 || parent_level == 10) {
    const double q = spacing_ratio(doc, 94);
    if (q > 0) {
      r.ptailthick *= q;
      r.ptailendthick *= q;
    }
    if (parent_level == 10) {
      r.ptailthick *= 0.75;
      r.ptailendthick *= 0.75;
    }
  }
  return r;
}

void eps_write_sqrt(eps_context& run, std::string& out, epsf_t* first) { write_radical(run, out, first, false); }
void eps_write_rsqrt(eps_context& run, std::string& out, epsf_t* first) { write_radical(run, out, first, true); }
