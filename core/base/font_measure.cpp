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
