/*
 * Words the refusal of an oversized picture, naming the one limit that the user is told about.
 */
#include "core/model/picture_limits.h"

#include "platform/number_format.h"

// The text divides the limit by a million, which would drop any remainder.
static_assert(k_max_picture_pixels % 1'000'000 == 0, "the limit is said in millions");

std::string picture_too_large_text(int64_t width, int64_t height) {
  if (!picture_too_large(width, height)) return {};
  const auto w = static_cast<long long>(width), h = static_cast<long long>(height);
  // The side limit goes first when both are passed: 30000 x 30000 is told about its side, 20000 x
  // 5000 about its 100 million pixels.
  if (width > k_max_picture_side || height > k_max_picture_side) {
    return vq::platform::format_printf(
        "The picture of this equation would be %lld x %lld pixels, larger than the %d pixels a side a picture may "
        "have.",
        w, h, k_max_picture_side);
  }
  return vq::platform::format_printf(
      "The picture of this equation would be %lld x %lld pixels, more than the %lld million pixels a picture may "
      "have.",
      w, h, static_cast<long long>(k_max_picture_pixels / 1'000'000));
}
