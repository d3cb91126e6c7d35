#include "editor/ceqn_draw.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/base/font_measure.h"
#include "core/base/myfont.h"
#include "core/base/myrect.h"
#include "core/services/layout_numbers.h"
#include "platform/dc/dc.h"
#include "platform/fonts/font_service.h"

namespace {

using vq::platform::dc;
using vq::platform::font_handle;

// The record's font for drawing: its size is already device units, so the
// em height is size x layout dpi / 72 (= the size, rounded).
font_handle drawing_font(const myfont& font) {
  const float scale = 100.0f * static_cast<float>(get_layout_dpi_y()) / 72.0f;
  return make_measuring_font(font, scale);
}

// Writes `bytes` with the glyph origin at x on the baseline y: the text's
// cell top lies the font's ascent above the baseline.
void write_on_baseline(dc& d, const font_handle& f, int32_t x, int32_t y, std::string_view bytes) {
  if (!f) return;
  const int32_t ascent = f->metrics().ascent;
  vq::platform::selected_font keep(d, f);
  d.text_out(x, y - ascent, bytes);
}

int32_t clamp_font_length(double v) {
  return static_cast<int32_t>(std::clamp(v, 1.0, 32767.0));
}

}  // namespace

void ceqn_draw::draw_char(dc& d, const myfont& font, int32_t x, int32_t y, uint16_t code) {
  const char byte = static_cast<char>(code & 0xFF);
  write_on_baseline(d, drawing_font(font), x, y, std::string_view(&byte, 1));
}

void ceqn_draw::draw_dbcs_char(dc& d, const myfont& font, int32_t x, int32_t y, uint16_t code) {
  const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  write_on_baseline(d, drawing_font(font), x, y, std::string_view(bytes, 2));
}

void ceqn_draw::draw_font_code(dc& d, const myfont& font, int32_t x, int32_t y, vq::platform::font_code code) {
  if (!vq::platform::is_unicode_font_code(code)) return draw_char(d, font, x, y, static_cast<uint16_t>(code));
  const font_handle f = drawing_font(font);
  if (!f) return;
  vq::platform::selected_font keep(d, f);
  d.unicode_text_out(x, y - f->metrics().ascent, static_cast<char32_t>(code & ~vq::platform::unicode_code_flag));
}

void ceqn_draw::draw_char_in_rect(dc& d, const myfont& font, const myrect& rect, uint16_t code) {
  const int32_t w = rect.width();
  const int32_t h = rect.height();
  if (w <= 0 || h <= 0) return;
  const uint16_t byte_code = code & 0xFF;

  // Black box of the glyph in the record's own font.
  const font_handle natural = drawing_font(font);
  if (!natural) return;
  const auto gm = natural->glyph_metrics_for(byte_code);
  if (!gm || gm->black_box_x == 0 || gm->black_box_y == 0) return;

  // A second font scaled by rectangle / black box, height and width apart:
  // the width of a font is its average character width.
  vq::platform::font_request req = natural->request();
  const double sy = static_cast<double>(h) / gm->black_box_y;
  const double sx = static_cast<double>(w) / gm->black_box_x;
  req.height = clamp_font_length(round_to_int(req.height * sy));
  req.width = clamp_font_length(round_to_int(natural->metrics().ave_char_width * sx));
  const font_handle stretched = vq::platform::font_service().create_font(req);
  if (!stretched) return;
  const auto gm2 = stretched->glyph_metrics_for(byte_code);
  if (!gm2) return;

  // Ink top-left at the rectangle's top-left: correct by the glyph origin.
  const int32_t left = std::min(rect.left, rect.right);
  const int32_t top = std::min(rect.top, rect.bottom);
  const int32_t x = left - gm2->origin_x;
  const int32_t cell_top = top - (stretched->metrics().ascent - gm2->origin_y);
  const char byte = static_cast<char>(byte_code);
  vq::platform::selected_font keep(d, stretched);
  d.text_out(x, cell_top, std::string_view(&byte, 1));
}

void ceqn_draw::outline_nudged(dc* d, const myrect& box, const myrect& extent, const ceq* /*node*/,
                               bool solid) {
  if (!d) return;
  if (extent.width() < 2 && extent.height() < 2) return;
  const int32_t l = extent.left + box.left;
  const int32_t t = extent.top + box.top;
  const int32_t r = extent.right + box.left;
  const int32_t b = extent.bottom + box.top;
  const vq::platform::pen p =
      solid ? vq::platform::solid_pen(nudge_outline_color) : vq::platform::dotted_pen(nudge_outline_color);
  vq::platform::selected_pen keep(*d, p);
  const vq::platform::ipoint outline[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
  d->polyline(outline);
}
