#include "elements/templates/ctempl_mid.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_align.h"
#include "core/services/layout_numbers.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/templates/fence_glyphs.h"
#include "elements/templates/fence_native.h"
#include "glyphs/glyph_length.h"
#include "glyphs/glyph_value.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // first box
    {template_slot_kind::box, 0, template_slot_level::same},    // second box
    {template_slot_kind::glyph, 0, template_slot_level::same},  // bar
};
// clang-format on
constexpr ctempl_desc k_desc{5, compound, compound, template_header::opt, k_slots};

// Bar heights and baselines are held within +-2^24 device units: a step
// count read from a text may be any int32, and the baselines are subtracted
// from each other afterwards.
constexpr int32_t k_max_length = 1 << 24;
int32_t bar_length(double v) { return std::clamp(trunc_length(v), -k_max_length, k_max_length); }

// Bar width: lines of the thickness, one point apart (device units).
void set_bar_width(ceq* bar, int32_t thickness, float pt1) {
  const auto pt = static_cast<float>(trunc_length(pt1));
  int32_t width;
  switch (bar->subtype) {
    case 22: width = thickness; break;
    case 24: width = trunc_length(pt + 2.0f * static_cast<float>(thickness)); break;
    case 57: width = trunc_length(2.0f * pt + 3.0f * static_cast<float>(thickness)); break;
    default: return;  // another glyph keeps its box
  }
  bar->box.set(0, 0, width, 0);
}

}  // namespace

const ctempl_mid ctempl_mid::instance;

ctempl_mid::ctempl_mid() : ctempl(k_desc) {}

ceq* ctempl_mid::make_node(int32_t bar_code) {
  // Only the three bars; any other code makes no node rather than a
  // template short of its glyph.
  ceq* node = build(5, {celem_box::make_node(0, 0), celem_box::make_node(0, 0),
                        make_mid_bar_glyph(bar_code)},
                    true, 0);
  if (node) static_cast<cinfo_align*>(node->info)->mode = read_user_setting(&user_settings::valign);
  return node;
}

ceq* ctempl_mid::read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const {
  return fence_native::read(reader, args, level, 5, false, k_slots);
}

ceq* ctempl_mid::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return fence_native::write(doc, out, node);
}

void ctempl_mid::layout(ceqn& doc, ceq* node) const {
  ceq* a = child_at(node, 0);
  ceq* b = child_at(node, 1);
  ceq* g = child_at(node, 2);
  if (!a || !b || !g || !node->info) return;
  const auto* info = static_cast<const cinfo_align*>(node->info);
  const auto v = static_cast<float>(info->align_value);

  const float sz = point_size(doc, node);
  const float pt1 = doc.to_device(1.0f);
  const float pt2 = doc.to_device(2.0f);
  const float f = doc.to_device(sz);
  const int32_t gap = round_to_int(dev(doc, bar_gap, sz));
  // Rule thickness: `bar_thickness`, bold bars thicker by `bold_line_adjust` percent.
  auto t = static_cast<float>(round_to_int(dev(doc, ::bar_thickness, sz)));
  if (g->font.face_flags & myfont::face_bold) t *= 1.0f + number(doc, bold_line_adjust) / 100.0f;
  const int32_t thickness = std::max(1, round_to_int(t));
  const float step = dev(doc, fence_size_step, sz);

  // Extension above and below; a negative one never makes the bar shorter
  // than two points.
  auto ext = bar_length(dev(doc, bar_height_adjust, sz));
  if (ext < 0) {
    const int32_t h = std::max(a->extent.height(), b->extent.height());
    if (static_cast<float>(h + 2 * ext) < pt2) ext = bar_length(pt2 - static_cast<float>(h / 2));
  }
  const auto a2 = static_cast<float>(2 * ext);
  measure_font(doc, node, 0);

  // The font size split at `baseline_displacement`; c is the height of the
  // font's middle above the baseline.
  const float p98 = number(doc, baseline_displacement);
  const float asc = f * (100.0f - p98) / 100.0f;
  const float desc = f * p98 / 100.0f;
  const float c = asc - (asc + desc) * 0.5f;

  set_bar_width(g, thickness, pt1);
  auto set_height = [&](float h) {
    if (h < pt2) h = pt2;
    g->box.bottom = bar_length(h);
  };
  auto centred_baseline = [&] {
    g->baseline = bar_length(static_cast<float>(g->box.height() / 2) + c);
  };
  // Semi-fixed height: the font size plus whole steps that cover the taller box.
  auto semi_fixed = [&] {
    float k = 0.0f;
    if (step > 0.0f) {
      const int32_t h = std::max(a->extent.height(), b->extent.height());
      const float steps = static_cast<float>(round_to_int((static_cast<float>(h) - f) / step));
      k = static_cast<float>(std::max(0, round_to_int(steps * step)));
    }
    set_height(static_cast<float>(trunc_length(f)) + a2 + k + v * step);
    centred_baseline();
  };
  switch (info->mode) {
    case 0:  // baselines, balanced
      set_height(v * step + a2 + static_cast<float>(std::max(a->box.height(), b->box.height())));
      g->baseline = std::max(a->baseline, b->baseline) + ext;
      break;
    case 1:  // baselines, adjusted to the content
      set_height(v * step + a2 + static_cast<float>(std::max(a->extent.bottom, b->extent.bottom)));
      centred_baseline();
      break;
    case 2: {  // centres, adjusted to the content
      const int32_t ma = doc.get_node_center_y(a);
      const int32_t mb = doc.get_node_center_y(b);
      const int32_t up = std::max(ma, mb);
      const int32_t down = std::max(a->extent.bottom - ma, b->extent.bottom - mb);
      set_height(2.0f * static_cast<float>(std::max(up, down) + ext) + v * step);
      centred_baseline();
      break;
    }
    case 3:  // baselines, semi-fixed
      semi_fixed();
      break;
    case 4: {  // centres, semi-fixed: the deeper box is centred on the font's middle
      semi_fixed();
      ceq* deeper = a->extent.bottom > b->extent.bottom ? a : b;
      deeper->baseline = bar_length(static_cast<float>(deeper->box.height() / 2) + c);
      break;
    }
    case 5:  // baselines, fixed
      set_height(f + a2 + v * step);
      g->baseline = bar_length(asc + static_cast<float>(ext) + v * step * (100.0f - p98) / 100.0f);
      break;
    default:
      break;
  }
  set_glyph_stroke(g, thickness);
  g->extent = g->box;

  move(g, a->box.right + gap, 0);
  move(b, g->box.right + gap, 0);

  const int32_t m = std::max(a->baseline, b->baseline);
  if (m > g->baseline) {
    move(g, 0, m - g->baseline);
    move(a, 0, m - a->baseline);
    move(b, 0, m - b->baseline);
    g->baseline = m;
  } else {
    move(a, 0, g->baseline - a->baseline);
    move(b, 0, g->baseline - b->baseline);
  }
  finish_plain(node, g->baseline);
}
