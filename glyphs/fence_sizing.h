#pragma once
// Height and baseline of a glyph beside a fence template's content, by the
// template's fence alignment mode (0 to 5, `cinfo_align::mode`) and extra
// height steps (`cinfo_align::align_value`). Shared by the vertical fences,
// double brackets, corners, the fallback glyph and the angle brackets.
// Lengths in device units.
#include <cstdint>

class ceq;
class ceqn;

// The height a glyph centred `axis` above the baseline takes beside
// `content` in the balanced mode: the content's box height, or, where the
// content's ink reaches farther from the axis on one side (a fraction with a
// tall numerator), twice that reach, so that the glyph passes the ink at both
// ends as TeX's delimiters do.
float balanced_height(const ceq* content, float axis);

struct fence_sizing {
  float size_pt = 0;  // S: point size of the template's level
  float dev = 0;      // D: S in device units
  int32_t margin = 0; // g: spacing 0, rounded, not so negative that the content shrinks below 2 pt
  float step = 0;     // u: spacing 84
  int32_t steps = 0;  // n: extra height steps
  float pct = 0;      // p: raw spacing 98 (percent below the baseline)
  float above = 0;    // a = D (100 - p) / 100
  float below = 0;    // b = D p / 100
  float axis = 0;     // c = a - (a + b) / 2
  float least = 0;    // m: 2 pt, the least fence height
  int32_t mode = 2;   // alignment mode; a template without a record counts as mode 2

  // Quantities for `glyph` beside `content`, both not null, glyph's parent set.
  static fence_sizing of(const ceqn& doc, const ceq* glyph, const ceq* content);

  bool known_mode() const { return mode >= 0 && mode <= 5; }
  // Box height for the mode (at least m, truncated). `float_sum5`: the angle
  // brackets' mode 5, D + 2g + n u summed before truncating. Call only for a
  // known mode.
  int32_t height(const ceq* content, bool float_sum5) const;

  // How a member places its baseline in modes 3 and 5.
  struct rows {
    bool lparen_mode3 = false;  // t(B - (Hc - H) x 0.5) instead of B - (Hc - H) / 2
    bool paren_mode5 = false;   // t(H x 0.5 + c) instead of t(a + g + n u (100 - p) / 100)
  };
  // Sets the glyph's baseline (and in modes 2 and 4 first the content's)
  // for a glyph box of height H. `axis_lo`, `axis_up`: ink edges of the minus
  // sign the glyph centres on in mode 4. Nothing for an unknown mode.
  void set_baselines(ceq* glyph, ceq* content, int32_t h, rows r, int32_t axis_lo,
                     int32_t axis_up) const;
};
