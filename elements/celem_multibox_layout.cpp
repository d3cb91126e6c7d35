// Layout of a multi-line box: align the lines, stack them with the line
// pitch, the minimum gap and each line's own spacings, then set the box,
// baseline and extent. All lengths are device units.
#include <algorithm>
#include <cmath>

#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_multibox.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_multibox.h"
#include "elements/multibox_line_aligner.h"

namespace {

// Levels 1, 2, 4, 9 and 10 stack with the subline pitch and gap; other levels use the line
// spacings.
bool is_script_level(int32_t level) {
  return level == 1 || level == 2 || level == 4 || level == 9 || level == 10;
}

const cinfo_box* box_info(const ceq* line) {
  return node_info_as<const cinfo_box>(line);
}

int32_t trunc_to_int(float v) { return static_cast<int32_t>(v); }

}  // namespace

void celem_multibox::layout(ceqn& doc, ceq* node) const {
  if (!node || !node->child) return;
  const float size = cunit::to_points(doc.get_size(node->level), doc.get_full_size());  // points
  auto dev = [&](int32_t spacing) { return doc.unit_to_device(doc.get_spacing(spacing), size); };
  const float overhang = dev(line_separator_overhang);
  const bool script = is_script_level(node->level);
  const int32_t pitch = round_to_int(dev(script ? subline_spacing : line_spacing));
  // Script gaps are cut and line gaps rounded, so 2.6 units count as 2 between script lines but 3
  // between full ones.
  const int32_t gap = script ? trunc_to_int(dev(min_subline_gap)) : round_to_int(dev(min_line_gap));

  const auto* info = node_info_as<const cinfo_multibox>(node);
  // Alignment comes first: the stacking below moves lines only vertically, so the horizontal
  // places set here stay. Without info the lines align by mode 0.
  multibox_line_aligner::align(doc, node, info ? info->align : 0);

  // Stack the lines.
  int32_t n = 0;
  bool ruled = false;
  // The baseline the next line should sit on, before its extra spacing. Starting from the first
  // line's own baseline puts that line's top at 0.
  int32_t y = node->child->baseline;
  for (ceq* line = node->child; line; line = line->next, ++n) {
    const cinfo_box* ls = box_info(line);
    const cinfo_box* prev_ls = line->prev ? box_info(line->prev) : nullptr;
    float above = ls ? cunit::to_points(ls->line_spacing_1, size) : 0.0f;
    // A negative space above the first line would lift it over the box's top, which stays at 0.
    if (!line->prev && above < 0) above = 0;
    float below_prev = prev_ls ? cunit::to_points(prev_ls->line_spacing_2, size) : 0.0f;
    // The extra distance joins this line's space above with the previous line's space below;
    // either may be negative between lines.
    int32_t d = round_to_int(doc.to_device(above + below_prev));
    line->box.offset(0, y + d - (line->box.top + line->baseline));
    // With y 20, d 3 and pitch 30, this baseline lands at 23 and the next line starts from 53.
    if (line->next) y = trunc_to_int(static_cast<float>(y + d + pitch));
    // Tall lines are pushed apart: with the previous bottom at 40, this top at 38 and gap 4, the
    // push is 6 and the top becomes 44. The push goes into y too, so later lines keep their pitch
    // from the moved baseline. A gap of 0 or less lets lines overlap.
    if (gap > 0 && line->prev && line->box.top - gap < line->prev->box.bottom) {
      int32_t push = line->prev->box.bottom - line->box.top + gap;
      line->box.offset(0, push);
      if (line->next) y += push;
    }
    if (line->flags & (ceq_flag_frame_4 | ceq_flag_frame_8)) ruled = true;
  }

  int32_t right = 0, bottom = 0;
  for (ceq* line = node->child; line; line = line->next) {
    right = std::max(right, line->box.right);
    bottom = std::max(bottom, line->box.bottom);
  }
  node->box.set(0, 0, right, bottom);

  // Extent: the lines' ink, widened by the rule overhang and the outer spacings.
  update_extent_from_children(node);
  // draw() runs the rules past the lines by the overhang at both ends, so the extent must cover
  // that.
  if (ruled && overhang > 0) {
    node->extent.left = trunc_to_int(node->extent.left - overhang);
    node->extent.right = trunc_to_int(node->extent.right + overhang);
  }
  ceq* first = node->child;
  ceq* last = first;
  while (last->next) last = last->next;
  // Only positive outer spacings widen the extent; negative ones leave it at the ink.
  if (const cinfo_box* ls = box_info(first); ls && ls->line_spacing_1.value > 0)
    node->extent.top = trunc_to_int(node->extent.top - doc.to_device(cunit::to_points(ls->line_spacing_1, size)));
  if (const cinfo_box* ls = box_info(last); ls && ls->line_spacing_2.value > 0)
    node->extent.bottom =
        trunc_to_int(node->extent.bottom + doc.to_device(cunit::to_points(ls->line_spacing_2, size)));

  // Baseline: the middle line, or the middle of the box for an even count; a
  // document's root line may choose another by spacing 121 (read against the
  // extent of this pass).
  int32_t baseline;
  if (n % 2 == 0) {
    // The text height is centred on the box: for a box from 0 to 80, ascent 18 and descent 6, the
    // baseline is 40 + 6 = 46.
    baseline = (node->box.top + node->box.bottom) / 2 + (node->font.ascent - node->font.descent) / 2;
  } else {
    ceq* middle = first;
    // With 5 lines, two steps lead to the third.
    for (int32_t i = 0; i < n / 2; ++i) middle = middle->next;
    baseline = middle->box.top + middle->baseline;
  }
  // Rules not listed in the switch, 2 among them, keep the middle baseline found above. For rule
  // 6, an extent 100 high with displacement 30 puts the baseline 70 below the box's top.
  if (!node->parent) {
    const int32_t rule = static_cast<int32_t>(doc.get_spacing(export_baseline_location).value);
    const float displacement = doc.get_spacing(baseline_displacement).value;
    switch (rule) {
      case 1: baseline = first->box.top + first->baseline; break;
      case 3: baseline = last->box.top + last->baseline; break;
      case 4: baseline = node->box.top + node->extent.bottom; break;
      case 5: baseline = node->box.top + node->extent.top; break;
      case 6:
        baseline = trunc_to_int(node->box.top + static_cast<float>(node->extent.bottom - node->extent.top) *
                                                    (100.0f - displacement) / 100.0f);
        break;
      default: break;
    }
  }
  node->baseline = baseline;
  node->set_flags(ceq_flag_needs_layout, false);
  node->set_flags(ceq_flag_laid_out, true);
}
