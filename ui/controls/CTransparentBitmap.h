#pragma once
// A picture drawn over what is already there: its pixels of one colour (the
// transparent colour) let the target show through. In zoom mode ("PaletteViewType"
// 0) it is stretched to its scale; otherwise it is drawn one pixel a pixel.
#include <cstdint>
#include <memory>

#include "platform/dc/cairo_dc.h"

class CTransparentBitmap {
 public:
  CTransparentBitmap() = default;
  explicit CTransparentBitmap(std::unique_ptr<vq::platform::cairo_dc> picture) : picture_(std::move(picture)) {}

  void SetScale(std::int32_t percent) { scale_ = percent; }
  std::int32_t GetWidth() const { return picture_ ? picture_->width() : 0; }
  std::int32_t GetHeight() const { return picture_ ? picture_->height() : 0; }

  // The part (sx, sy, w, h) of the picture at (dx, dy) on the target, the width and
  // height cut to the picture's; false without a picture.
  bool DrawTransparent(vq::platform::dc& target, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                       std::int32_t dx, std::int32_t dy, vq_colorref transparent) const;
  // The whole picture at (dx, dy).
  bool Draw(vq::platform::dc& target, std::int32_t dx, std::int32_t dy, vq_colorref transparent) const;

 private:
  std::unique_ptr<vq::platform::cairo_dc> picture_;
  std::int32_t scale_ = 100;  // percent
};

// The transparent colour of pictures placed on dialogs (teal).
inline constexpr vq_colorref k_dialog_picture_transparent = vq::platform::rgb(0, 128, 128);

// The picture centred on a `width` x `height` area (from its top-left when it is
// larger), over the target's own pixels, one pixel a pixel.
bool draw_centred_transparent(vq::platform::dc& target, const CTransparentBitmap& picture, std::int32_t width,
                              std::int32_t height, vq_colorref transparent);
