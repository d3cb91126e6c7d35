#include "glyphs/cvariable_vertical_bar.h"
#include "core/services/metafile_state.h"
#include "glyphs/glyph_length.h"

#include <algorithm>

#include "core/base/mychar.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_align.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "glyphs/fence_sizing.h"
#include "glyphs/glyph_fit.h"
#include "glyphs/line_glyph_paint.h"

namespace {

// Template subtypes of the fence templates (left-right, left, right).
constexpr int32_t k_last_fence_template = 2;
// Font-name slot of the face whose minus centres the bar in mode 4.
constexpr int32_t k_minus_face_slot = 3;
constexpr uint16_t k_minus_code = 45;

// Height of the minus sign's centre above the font baseline: the mean of its
// ink edges, measured upwards (device units at the zoom).
float minus_centre_height(const ceqn& doc, const ceq* glyph) {
  mychar minus;
  minus.face = doc.get_font_name(k_minus_face_slot);
  minus.face_flags = doc.get_node_face_flags(glyph);
  minus.set_size(doc.get_node_font_size(glyph), false);
  minus.code = k_minus_code;
  minus.measure(static_cast<float>(doc.zoom));
  return (static_cast<float>(ink_up(minus)) + static_cast<float>(ink_low(minus))) * 0.5f;
}

}  // namespace

void cvariable_vertical_bar::stretch_to(ceqn& doc, ceq* glyph, ceq* content) const {
  if (!glyph || !glyph->parent || !content) return;
  const ceq* parent = glyph->parent;
  const float sz = glyph_level_points(doc, parent->get_size_level());
  const float sd = doc.to_device(sz);
  const float m = static_cast<float>(round_to_int(doc.unit_to_device(doc.get_spacing(bar_height_adjust), sz)));
  // The thickness the fence layout stores and the bars are drawn with, so
  // that they fill the box exactly and the gaps between them stay even.
  const int32_t thickness =
      fence_line_thickness(doc, sz, (doc.get_node_face_flags(glyph) & myfont::face_bold) != 0);
  const float n = doc.unit_to_device(doc.get_spacing(fence_size_step), sz);
  const float axis = sd * (0.5f - doc.get_spacing(baseline_displacement).value / 100.0f);
  const auto* align = node_info_as<cinfo_align>(parent);
  const bool fence = parent->kind == ceq_kind_template && parent->subtype >= 0 &&
                     parent->subtype <= k_last_fence_template && align;
  const int32_t mode = fence ? align->mode : 0;
  const float steps = align ? static_cast<float>(align->align_value) * n : 0.0f;
  const float two = doc.to_device(2.0f);

  glyph->box.left = 0;
  glyph->box.top = 0;
  const float ch = static_cast<float>(content->box.height());
  float h = 0;
  switch (mode) {
    case 0:
      h = std::max((fence ? static_cast<float>(trunc_length(balanced_height(content, axis))) : ch) + 2 * m + steps,
                   two);
      glyph->box.bottom = trunc_length(h);
      // A template other than the fences halves the whole height.
      glyph->baseline = fence ? trunc_length(h * 0.5f + axis)
                              : trunc_length(glyph->box.bottom / 2 + axis);
      break;
    case 1:
    case 2:
      h = std::max(static_cast<float>(content->extent.bottom) + 2 * m + steps, two);
      glyph->box.bottom = trunc_length(h);
      if (mode == 1) {
        glyph->baseline = trunc_length(steps * 0.5f + content->baseline + m);
      } else {
        glyph->baseline = trunc_length(h * 0.5f + axis);
        content->baseline = trunc_length(ch * 0.5f + axis);
      }
      break;
    case 3:
    case 4: {
      // Grows in whole steps of spacing 84 above the size.
      float f = 0;
      if (n > 0) {
        const float whole = static_cast<float>(
            trunc_length((static_cast<float>(content->extent.height()) - sd) / n));
        f = static_cast<float>(trunc_length(n * whole));
        if (f < 0) f = 0;
      }
      h = std::max(2 * m + static_cast<float>(trunc_length(sd)) + f + steps, two);
      glyph->box.bottom = trunc_length(h);
      if (mode == 3) {
        glyph->baseline = content->baseline - (content->box.height() - glyph->box.bottom) / 2;
      } else {
        // The bar's middle on the minus sign's middle.
        glyph->baseline = trunc_length(minus_centre_height(doc, glyph) + h * 0.5f);
        content->baseline = trunc_length(content->box.height() / 2 + axis);
      }
      break;
    }
    case 5: {
      // Fixed height, as every other fence glyph: the size plus the margins
      // and steps, with (100 - p) percent of the steps above the baseline.
      const float pct = doc.get_spacing(baseline_displacement).value;
      h = std::max(static_cast<float>(trunc_length(sd)) + 2 * m + steps, two);
      glyph->box.bottom = trunc_length(h);
      glyph->baseline = trunc_length(sd * (100.0f - pct) / 100.0f + m + steps * (100.0f - pct) / 100.0f);
      break;
    }
    default:
      break;  // a mode only a damaged file holds: the box keeps its height
  }
  const float one = doc.to_device(1.0f);
  const float t = static_cast<float>(thickness);
  float width = t;
  if (bars_ == 2) width = 2 * t + one;
  if (bars_ == 3) width = 3 * t + 2 * one;
  glyph->box.right = trunc_length(width);
  glyph->extent = glyph->box;
}

// Bars at the left, at the right (double, triple) and 1 point right of the
// left bar (triple): filled paths on the screen; in a metafile lines with a
// pen of the bar's thickness along each bar's middle (its left edge + t / 2,
// as the division bar is drawn), so that the stroke covers the bar the
// screen fills and stays inside the box.
void cvariable_vertical_bar::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                                  ceq* node) const {
  if (!node) return;
  const int32_t t = glyph_stroke(node);
  const bool metafile = is_drawing_metafile(dc);
  line_glyph_paint paint(dc, doc, node, metafile ? t : 0);
  const int32_t l = node->box.left, top = node->box.top, r = node->box.right,
                bot = node->box.bottom;
  const float one = doc.to_device(1.0f);
  // The bar from x0 to x1 (t wide).
  auto bar = [&](int32_t x0, int32_t x1) {
    if (metafile) paint.line(x0 + t / 2, top, x0 + t / 2, bot);
    else paint.fill_bar(x0, top, x1, bot);
  };
  bar(l, l + t);
  if (bars_ >= 2) bar(r - t, r);
  if (bars_ == 3) bar(trunc_length(l + t + one), trunc_length(l + 2 * t + one));
}
