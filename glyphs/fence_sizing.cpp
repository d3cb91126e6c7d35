/*
 * Turns a fence template's alignment mode and extra steps into a glyph height and baselines. The
 * quantities are gathered first by fence_sizing::of, the height is derived from them, and that
 * height is then the input for placing the baselines. Placing them can also move the content's own
 * baseline, so it changes more than the glyph.
 */
#include "glyphs/fence_sizing.h"

#include <algorithm>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_align.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "glyphs/glyph_fit.h"

namespace {
// Truncates toward zero, unlike round_to_int, so swapping the two can shift results by a unit.
int32_t t(float x) { return static_cast<int32_t>(x); }
}  // namespace

float balanced_height(const ceq* content, float axis) {
  const auto box = static_cast<float>(content->box.height());
  if (content->extent.height() <= 0) return box;
  const auto baseline = static_cast<float>(content->baseline);
  // With baseline 30, ink from 0 to 40 and axis 5, the reach is 25 above and 15 below, so a box 40
  // high yields 50.
  const float above = baseline - static_cast<float>(content->extent.top) - axis;
  const float below = static_cast<float>(content->extent.bottom) - baseline + axis;
  return std::max(box, 2 * std::max(above, below));
}

fence_sizing fence_sizing::of(const ceqn& doc, const ceq* glyph, const ceq* content) {
  fence_sizing f;
  const ceq* parent = glyph->parent;
  f.size_pt = glyph_level_points(doc, parent->get_size_level());
  f.dev = doc.to_device(f.size_pt);
  f.least = doc.to_device(2.0f);
  f.margin = round_to_int(doc.unit_to_device(doc.get_spacing(fence_overhang), f.size_pt));
  // With ink 10, least 4 and margin -5, nothing would remain, so the margin becomes -3 and 4 units
  // stay covered.
  const int32_t ink_h = content->extent.height();
  // A negative overhang never squeezes the content's ink below 2 pt.
  if (f.margin < 0 && static_cast<float>(ink_h + 2 * f.margin) < f.least)
    f.margin = t((f.least - static_cast<float>(ink_h)) * 0.5f);
  f.step = doc.unit_to_device(doc.get_spacing(fence_size_step), f.size_pt);
  f.pct = doc.get_spacing(baseline_displacement).value;
  f.above = f.dev * (100.0f - f.pct) / 100.0f;
  f.below = f.dev * f.pct / 100.0f;
  // Equals D (50 - p) / 100: for D = 100 and p = 30, above is 70, below is 30 and the axis is 20.
  f.axis = f.above - (f.above + f.below) / 2.0f;
  if (const auto* align = node_info_as<cinfo_align>(parent)) {
    f.mode = align->mode;
    f.steps = align->align_value;
  }
  return f;
}

int32_t fence_sizing::height(const ceq* content, bool float_sum5) const {
  // The total is rounded once, not each step: 3 steps of 2.4 add 7, not 6.
  const int32_t extra = round_to_int(static_cast<float>(steps) * step);
  const float fixed = static_cast<float>(t(dev) + 2 * margin + extra);
  float h = 0;
  switch (mode) {
    case 0:
      h = static_cast<float>(t(balanced_height(content, axis)) + 2 * margin + extra);
      break;
    case 1:
    case 2:
      // Measured from coordinate 0, not from the top of the ink, so a gap above the ink adds to
      // the height.
      h = static_cast<float>(content->extent.bottom + 2 * margin + extra);
      break;
    case 3:
    case 4: {
      // Whole steps of u for the part of the ink that exceeds the size.
      int32_t grow = 0;
      // Guards the division. With ink 51, dev 30 and step 8, 21 / 8 rounds to 3 steps and grow is
      // 24; ink smaller than dev gives no growth.
      if (step > 0) {
        grow = round_to_int(static_cast<float>(round_to_int((content->extent.height() - dev) / step)) * step);
        if (grow < 0) grow = 0;
      }
      h = fixed + static_cast<float>(grow);
      break;
    }
    default:  // 5
      h = float_sum5 ? dev + static_cast<float>(2 * margin) + static_cast<float>(steps) * step : fixed;
      break;
  }
  if (h < least) h = least;
  return t(h);
}

void fence_sizing::set_baselines(ceq* glyph, ceq* content, int32_t h, rows r, int32_t axis_lo,
                                 int32_t axis_up) const {
  const int32_t hc = content->box.height();
  const int32_t b = content->baseline;
  const float hf = static_cast<float>(h);
  switch (mode) {
    case 0:
      glyph->baseline = t(hf * 0.5f + axis);
      break;
    case 1:
      // Half of the extra height goes above the content and the rest below it.
      glyph->baseline = b + margin + round_to_int(static_cast<float>(steps) * step * 0.5f);
      break;
    case 2:
      content->baseline = t(static_cast<float>(hc) * 0.5f + axis);
      glyph->baseline = t(hf * 0.5f + axis);
      break;
    case 3:
      // The two forms differ for odd differences: with b = 20 and hc - h = 5 the first gives 17,
      // the second 18.
      glyph->baseline = r.lparen_mode3 ? t(static_cast<float>(b) - static_cast<float>(hc - h) * 0.5f)
                                       : b - (hc - h) / 2;
      break;
    case 4:
      content->baseline = t(static_cast<float>(hc / 2) + axis);
      // Puts the glyph's middle on the mean of the two ink edges.
      glyph->baseline = t(static_cast<float>(axis_lo + axis_up) * 0.5f + hf * 0.5f);
      break;
    case 5:
      glyph->baseline =
          r.paren_mode5
              ? t(hf * 0.5f + axis)
              : t(above + static_cast<float>(margin) + static_cast<float>(steps) * step * (100.0f - pct) / 100.0f);
      break;
    default:
      break;
  }
}
