#pragma once
// Measures shared by the division templates: the lead character that sizes
// the bracket, the bracket's rule thickness, and the baselines of a
// dividend's first or last line. Device units.
#include <cstdint>

class ceq;
class ceqn;

namespace division_layout {

// Symbol of the lead character ("\rparen").
inline constexpr int32_t k_lead_symbol = 410;

// Gives the template's own font record the lead character in the face of
// the symbol's font slot (plus 16 at size level 1 and 32 at levels 2 and 10
// when `script_groups`), the template's size and `face_flags`, measures it
// at the document zoom, and returns its ink width (the lead width).
int32_t set_lead(ceqn& doc, ceq* node, bool script_groups, int32_t face_flags);

// Spacing 7 (fraction bar thickness) at the template's size, times the bold
// adjustment when `glyph` is bold, rounded, at least 1.
int32_t rule_thickness(const ceqn& doc, const ceq* node, const ceq* glyph);

// trunc(zoom / 100 x size x (100 - v98) / 100): the ascent at which a part's
// baseline lies exactly the denominator depth below the bar.
int32_t displaced_ascent(const ceqn& doc, const ceq* node);

// One point in device units, truncated.
int32_t one_point(const ceqn& doc);

// Baseline of `box` in the template's coordinates, taken on its first or
// last line when it is a multi-line box.
int32_t first_line_baseline(ceq* box);
int32_t last_line_baseline(ceq* box);

// Moves the narrower of two boxes right so that their right edges meet.
void align_right(ceq* a, ceq* b);

}  // namespace division_layout
