/*
 * Builds font-service requests from a font record and answers three questions with them: which
 * font measures the record, which face holds a character, and what a glyph's outline is. The
 * outline query goes through make_measuring_font, so it uses the same size rule. The face queries
 * need no size, so they send a request straight to the service. Nothing is cached here.
 */
#include "core/base/font_measure.h"

#include <algorithm>
#include <string>

#include "core/services/layout_numbers.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"

vq::platform::font_handle make_measuring_font(const myfont& font, float scale_percent) {
  vq::platform::font_request req;
  const char* face = font.face.c_str();
  req.face.assign(face, std::min<size_t>(std::char_traits<char>::length(face), myfont::max_face_bytes));
  // Single-precision product, as the layout computes it.
  const float em = font.size * scale_percent / 100.0f;
  // The negated comparison also refuses NaN, which a plain em <= 0 would let through to the
  // rounding. A size of 12 at 150 percent gives an em of 18.
  if (!(em > 0.0f) || em > 32767.0f) return nullptr;
  req.height = round_to_int(em);
  req.width = 0;
  req.weight = (font.face_flags & myfont::face_bold) ? 700 : 400;
  req.italic = (font.face_flags & myfont::face_italic) != 0;
  req.charset = vq::platform::font_charset::default_set;
  // "Turn Off Anti-Aliasing for Text" (quality 3): the same metrics, drawn without grey edges.
  req.quality = static_cast<std::uint8_t>(get_user_settings().AntiAliasingOFF);
  return vq::platform::font_service().create_font(req);
}

namespace {

// A private-use code stands for a glyph of one face: another face's glyph at
// that code is another character.
bool is_private_use(char32_t code_point) {
  // 0xF8FF is inside and 0xF900 outside; from 0xF0000 up there is no upper bound.
  return (code_point >= 0xE000 && code_point <= 0xF8FF) || code_point >= 0xF0000;
}

}  // namespace

std::string face_for_char(const myfont& font, char32_t code_point) {
  vq::platform::font_request req;
  const char* face = font.face.c_str();
  req.face.assign(face, std::min<size_t>(std::char_traits<char>::length(face), myfont::max_face_bytes));
  req.weight = (font.face_flags & myfont::face_bold) ? 700 : 400;
  req.italic = (font.face_flags & myfont::face_italic) != 0;
  std::string family = vq::platform::font_service().family_for_char(req, code_point);
  // The comparison is exact and uses the cut name, so a substitute face for a private-use code
  // gives an empty result.
  if (is_private_use(code_point) && family != req.face) return {};
  return family;
}

bool any_face_holds(char32_t code_point) {
  // Private-use codes are refused before the service is asked, because without a named face they
  // identify no character.
  return !is_private_use(code_point) &&
         !vq::platform::font_service().family_for_char(vq::platform::font_request{}, code_point).empty();
}

std::optional<vq::platform::glyph_outline> glyph_outline_of(const myfont& font, float scale_percent,
                                                           vq::platform::font_code code) {
  const vq::platform::font_handle f = make_measuring_font(font, scale_percent);
  if (!f) return std::nullopt;
  return f->outline(code);
}
