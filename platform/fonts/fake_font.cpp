/*
 * Scales a table of thousandths to the requested size. The constructor fixes both scales and the
 * text metrics once; after that glyph() alone decides whether a code exists, and the index,
 * outline and glyph metrics queries follow its answer.
 */
#include "platform/fonts/fake_font.h"

#include <cmath>

#include "platform/fonts/outline_bounds.h"

namespace vq::platform {
namespace {

std::int32_t scaled(std::int32_t thousandths, double scale) {
  return std::int32_t(std::lround(thousandths * scale));
}

}  // namespace

fake_font::fake_font(const font_request& request, fake_face face)
    : font(request), face_(std::move(face)) {
  y_ppem_ = request.height;
  // The fallback average also keeps the division below from meeting zero. With a width of 10 and
  // an average of 500, x_ppem_ is 20, whatever the height.
  const std::int32_t avg = face_.ave_char_width > 0 ? face_.ave_char_width : 500;
  // A forced average width stretches x: x_ppem = width x 1000 / average (thousandths).
  x_ppem_ = request.width > 0 ? request.width * 1000.0 / avg : y_ppem_;
  metrics_.ascent = scaled(face_.ascent, sy());
  metrics_.descent = scaled(face_.descent, sy());
  // Summed from the rounded parts, so ascent and descent add up to the height exactly; scaling the
  // sum could differ by one.
  metrics_.height = metrics_.ascent + metrics_.descent;
  metrics_.internal_leading = metrics_.height - request.height;
  metrics_.external_leading = scaled(face_.external_leading, sy());
  metrics_.ave_char_width = request.width > 0 ? request.width : scaled(avg, sx());
  // Codes without an entry of their own are drawn with the default glyph, so it counts towards the
  // widest.
  std::int32_t widest = face_.default_glyph.advance;
  for (const auto& [code, g] : face_.glyphs) widest = std::max(widest, g.advance);
  metrics_.max_char_width = scaled(widest, sx());
}

const fake_glyph* fake_font::glyph(font_code code) const {
  if (is_unicode_font_code(code)) {
    return face_.characters.count(char32_t(code & ~unicode_code_flag)) != 0 ? &face_.default_glyph : nullptr;
  }
  // The missing set wins over the glyph table, and codes above 0xFFFF are refused before the cast
  // could cut them down to another code.
  if (code > 0xFFFF || face_.missing.count(std::uint16_t(code)) != 0) return nullptr;
  if (code > 0xFF && !face_.double_byte) return nullptr;
  const auto it = face_.glyphs.find(std::uint16_t(code));
  return it != face_.glyphs.end() ? &it->second : &face_.default_glyph;
}

std::optional<std::uint32_t> fake_font::glyph_index(font_code code) const {
  if (glyph(code) == nullptr) return std::nullopt;
  return code;
}

std::optional<glyph_outline> fake_font::outline(font_code code) const {
  const fake_glyph* g = glyph(code);
  if (g == nullptr) return std::nullopt;
  glyph_outline out;
  out.advance_x = g->advance * sx();
  // A glyph without ink, such as a space, still answers with its advance but has no contour.
  if (g->ink_right > g->ink_left && g->ink_top > g->ink_bottom) {
    const double l = g->ink_left * sx(), r = g->ink_right * sx();
    // The table measures y upwards and the outline downwards: an ink top of 700 at height 20
    // becomes -14.
    const double t = -g->ink_top * sy(), b = -g->ink_bottom * sy();
    outline_contour box{{l, t}, {}};
    // The last point repeats the start, which closes the box explicitly.
    for (const outline_point p : {outline_point{r, t}, outline_point{r, b}, outline_point{l, b},
                                  outline_point{l, t}})
      box.segments.push_back({segment_kind::line, {p, {}, {}}});
    out.contours.push_back(std::move(box));
  }
  return out;
}

std::optional<glyph_metrics> fake_font::glyph_metrics_for(font_code code) const {
  const auto out = outline(code);
  if (!out) return std::nullopt;
  // Measured from the scaled outline, so metrics and drawn box cannot disagree.
  return metrics_from_outline(*out);
}

}  // namespace vq::platform
