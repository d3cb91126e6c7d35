// Scrolling the view so that the caret (or the moving end of a selection)
// stays visible. Device units; the scroll origin never goes below 0.
#include <algorithm>

#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

// Room kept between the caret and the edge of the window (pixels).
constexpr int32_t k_margin = 12;

}  // namespace

// Follows the moving end during a block selection and the caret otherwise. A null item means the
// start of the box, so x and y are then the box's own left and top.
void ceqn_editor::scroll_to_cursor() {
  ceq* q = block_sel ? sel_end_box : cur_box;
  ceq* item = block_sel ? sel_end_item : cur_item;
  if (!q || !root) return;
  myrect a;
  myrect extent;
  get_absolute_rects(q, a, extent);
  const myrect& r = root->box;
  const int32_t x = a.left + (item ? placed_box(item).right : 0);
  const int32_t y = a.top + (item ? item->box.top : 0);
  const int32_t w = view_size.x;
  const int32_t h = view_size.y;
  int32_t sx = scroll_origin.x;
  int32_t sy = scroll_origin.y;

  // A box reaching the root's right edge may show the margin beyond it. With a.right 1000, w 300,
  // sx 0 and x 990, sx becomes 702, then 712, leaving 12 pixels free.
  if (a.right == r.right) {
    if (x <= sx) sx = std::max(0, x - k_margin);
    if (x >= sx + w) sx = std::max(0, x - w + k_margin);
    if (sx + w > a.right && w < a.right) {
      sx = a.right - w + k_margin;
    } else if (w > a.right) {
      sx = 0;
    }
  } else {
    if (x < sx) sx = std::max(0, x - k_margin);
    if (x > sx + w) sx = std::max(0, x - w + k_margin);
    if (r.width() < w) sx = 0;
  }

  if (a.height() <= h && a.bottom < sy + h) {
    if (a.top <= sy) sy = std::max(0, y - k_margin);
  } else {
    sy = std::max(0, a.bottom - h + k_margin);
  }
  if (r.height() < h) {
    sy = 0;
  } else if (sy + h > a.bottom && h < a.bottom) {
    sy = a.bottom - h + k_margin;
  }
  scroll_origin.set(sx, sy);
}

void ceqn_editor::scroll_by(int32_t dx, int32_t dy) {
  if (!root) return;
  const myrect& r = root->box;
  const auto step = [](int32_t origin, int32_t delta, int32_t limit) {
    // An origin already past the limit is not pulled back: with limit 88 and origin 100, a delta
    // of 10 leaves 100, while -10 gives 90. A negative limit, from a view wider than the tree,
    // leaves origin 0 in place.
    if (delta > 0) return std::max(origin, std::min(origin + delta, limit));
    if (delta < 0) return std::min(origin, std::max(origin + delta, 0));
    return origin;
  };
  scroll_origin.set(step(scroll_origin.x, dx, r.right - view_size.x),
                    step(scroll_origin.y, dy, r.bottom - view_size.y));
}
