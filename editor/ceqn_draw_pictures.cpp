// The picture pair of the screen renderer: what a render painted on the
// current image, copied to the previous picture so that both hold the same
// picture again.
#include <algorithm>
#include <optional>

#include "editor/ceqn_draw.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/dc.h"

using vq::platform::irect;

bool ceqn_draw::restorable() const {
  // Only images that copy between each other exactly and track what they
  // paint (so that the previous picture equals the current image at the
  // start of every render).
  const auto* cur = dynamic_cast<const vq::platform::cairo_dc*>(current_.get());
  const auto* prev = dynamic_cast<const vq::platform::cairo_dc*>(previous_.get());
  return cur && prev && cur->damage().has_value() && cur->width() == prev->width() &&
         cur->height() == prev->height() && cur->viewport_origin() == prev->viewport_origin() &&
         cur->window_origin() == prev->window_origin();
}

std::optional<irect> ceqn_draw::painted_area() const {
  std::optional<irect> painted = current_->damage();
  if (!painted || painted->empty()) return painted;
  // Damage is in device units; the images' rectangles are logical ones.
  const vq::platform::ipoint origin = current_->to_device({0, 0});
  return irect{painted->left - origin.x, painted->top - origin.y, painted->right - origin.x,
               painted->bottom - origin.y};
}

void ceqn_draw::copy_to_previous_picture(const std::optional<irect>& changed) {
  // Both images held the last picture: only what this render painted differs.
  const int32_t w = view_.visible.width(), h = view_.visible.height();
  if (!changed) {
    previous_->bit_blt(0, 0, w, h, *current_, 0, 0);
    return;
  }
  const int32_t left = std::max(changed->left, 0), top = std::max(changed->top, 0);
  const int32_t right = std::min(changed->right, w), bottom = std::min(changed->bottom, h);
  if (right > left && bottom > top) previous_->bit_blt(left, top, right - left, bottom - top, *current_, left, top);
}
