/*
 * Draws a laid-out equation onto a fresh image sized to hold it and a margin, then discards the
 * image.
 */
#include "bench/bench_draw.h"

#include <algorithm>
#include <cstdint>

#include "core/model/ceq.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"

void draw_laid_out(ceqn_editor& doc) {
  constexpr int32_t k_margin = 8;
  const ceq* root = doc.root;
  const myrect& b = root->box;
  const myrect& e = root->extent;
  // The extent is relative to the box's corner and may reach beyond it: with box left 10 and
  // extent left -3, the image starts at 7.
  const int32_t left = std::min(b.left, b.left + e.left), top = std::min(b.top, b.top + e.top);
  const int32_t width = std::max(b.right, b.left + e.right) - left + 2 * k_margin;
  const int32_t height = std::max(b.bottom, b.top + e.bottom) - top + 2 * k_margin;
  vq::platform::cairo_dc dc(std::clamp(width, 1, 20000), std::clamp(height, 1, 20000));
  dc.set_bk_mode(vq::platform::background_mode::transparent);
  ceqn_draw renderer;
  renderer.set_editor(&doc);
  renderer.draw_node_plain(dc, doc.root, {k_margin - left, k_margin - top},
                           myrect(-width, -height, 2 * width, 2 * height));
}
