#pragma once
#include <cstdint>

#include "core/base/myfont.h"
#include "core/base/myrect.h"
#include "platform/fonts/font_types.h"

// A font record plus one measured character. `ink` runs from 0 to the
// black-box width horizontally; its top and bottom hold the lower and upper
// ink ends measured upward from the baseline.
class mychar : public myfont {
 public:
  mychar() = default;
  mychar(const mychar&) = default;
  mychar& operator=(const mychar&) = default;
  ~mychar() override = default;

  // Copies code, advance, bearing, ink and the font part (as copy_font_to).
  void assign(const mychar& other);
  myrect& get_ink_rect(myrect& out) const {
    out = ink;
    return out;
  }
  void set_ink_rect(const myrect& r) { ink = r; }
  void set_ink_rect(int32_t l, int32_t t, int32_t r, int32_t b) { ink.set(l, t, r, b); }
  // Measures this character at size x scale / 100 through the font service.
  void measure(float scale_percent);

  // A byte or double-byte code of the face, or a Unicode character
  // (vq::platform::unicode_font_code).
  vq::platform::font_code code = 0;
  int32_t advance = 0;
  int32_t bearing = 0;
  myrect ink;
};
