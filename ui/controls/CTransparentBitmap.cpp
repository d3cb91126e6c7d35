/*
 * Copies a picture onto a target as one-pixel-high fills, leaving out a given colour. Draw and
 * draw_centred_transparent both end in DrawTransparent, which cuts the part to the picture,
 * settles the target size and then goes through the target's rows, looking up the source pixel for
 * each position.
 */
#include "ui/controls/CTransparentBitmap.h"

#include <algorithm>

#include "core/services/user_settings.h"

bool CTransparentBitmap::DrawTransparent(vq::platform::dc& target, std::int32_t sx, std::int32_t sy, std::int32_t w,
                                         std::int32_t h, std::int32_t dx, std::int32_t dy,
                                         vq_colorref transparent) const {
  if (!picture_) return false;
  w = std::min(w, picture_->width() - sx);
  h = std::min(h, picture_->height() - sy);
  // A part with nothing left to draw counts as success; a negative source corner is not cut but
  // draws nothing at all.
  if (w <= 0 || h <= 0 || sx < 0 || sy < 0) return true;
  // Zoom mode stretches the part to the scale; the scaled-icon modes draw it 1:1.
  const bool stretched = get_user_settings().PaletteViewType == 0 && scale_ != 100 && scale_ > 0;
  // A 40-pixel width at 150 percent gives 60 columns, and the last, 59, reads source column 59 *
  // 40 / 60 = 39. Rounding down keeps every lookup inside the part.
  const std::int32_t tw = stretched ? w * scale_ / 100 : w;
  const std::int32_t th = stretched ? h * scale_ / 100 : h;
  // Row by row, one fill for each run of equal pixels that are not transparent.
  for (std::int32_t y = 0; y < th; ++y) {
    const std::int32_t from_y = sy + (stretched ? y * h / th : y);
    std::int32_t x = 0;
    while (x < tw) {
      // A position without a pixel value is taken as transparent, so the target stays untouched
      // there.
      const vq_colorref c = picture_->pixel(sx + (stretched ? x * w / tw : x), from_y).value_or(transparent);
      std::int32_t end = x + 1;
      while (end < tw && picture_->pixel(sx + (stretched ? end * w / tw : end), from_y).value_or(transparent) == c) ++end;
      if (c != transparent) target.fill_rect({dx + x, dy + y, dx + end, dy + y + 1}, vq::platform::solid_brush(c));
      x = end;
    }
  }
  return true;
}

bool CTransparentBitmap::Draw(vq::platform::dc& target, std::int32_t dx, std::int32_t dy,
                              vq_colorref transparent) const {
  return DrawTransparent(target, 0, 0, GetWidth(), GetHeight(), dx, dy, transparent);
}

bool draw_centred_transparent(vq::platform::dc& target, const CTransparentBitmap& picture, std::int32_t width,
                              std::int32_t height, vq_colorref transparent) {
  // A 40-pixel picture on a 100-pixel width starts at 30.
  const std::int32_t x = std::max(0, (width - picture.GetWidth()) / 2);
  const std::int32_t y = std::max(0, (height - picture.GetHeight()) / 2);
  return picture.DrawTransparent(target, 0, 0, picture.GetWidth(), picture.GetHeight(), x, y, transparent);
}
