#pragma once
#include <optional>
#include <string>

#include "core/base/myfont.h"
#include "platform/fonts/font.h"

// The font a myfont is measured with on the font service's measuring context:
// em height round_to_int(size x scale / 100) device units, weight 700 when
// bold else 400, italic from the face flags, face cut to 31 bytes, quality the
// "AntiAliasingOFF" setting (which changes how it draws, not its metrics). Null when
// the service cannot make it (for example a height below 1).
vq::platform::font_handle make_measuring_font(const myfont& font, float scale_percent);

// The face a Unicode character is drawn from, for text in `font`'s face and
// flags: that face when it holds the character, else the installed face the
// font service finds for it (see font_engine::family_for_char); empty when
// no face holds it.
std::string face_for_char(const myfont& font, char32_t code_point);
// True when some installed face holds the character.
bool any_face_holds(char32_t code_point);
// The outline of a code's glyph in the record's font at size x scale / 100
// (as make_measuring_font makes it): device units from the glyph origin, y
// down; nullopt when the font cannot be made or has no such glyph.
std::optional<vq::platform::glyph_outline> glyph_outline_of(const myfont& font, float scale_percent,
                                                           vq::platform::font_code code);
