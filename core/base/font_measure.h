#pragma once
#include "core/base/myfont.h"
#include "platform/fonts/font.h"

// The font a myfont is measured with on the font service's measuring context:
// em height round_to_int(size x scale / 100) device units, weight 700 when
// bold else 400, italic from the face flags, face cut to 31 bytes, quality the
// "AntiAliasingOFF" setting (which changes how it draws, not its metrics). Null when
// the service cannot make it (for example a height below 1).
vq::platform::font_handle make_measuring_font(const myfont& font, float scale_percent);
