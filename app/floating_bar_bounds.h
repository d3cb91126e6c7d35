#pragma once
// Where floating bars and tear-off palettes may be placed: the virtual screen
// (every display together) less a band at its right and bottom, and the frame
// border that comes off a saved window position before a bar floats there.
#include <wx/gdicmn.h>

#include "app/bar_layout.h"

class wxWindow;

screen_rect get_floating_bar_bounds();
// The rectangle as the bar layout takes it: right and bottom just past it.
screen_rect screen_rect_of(const wxRect& r);
// The work area of the display that shows `window` (the first display when none does).
wxRect usable_area_of(const wxWindow& window);
// The saved positions are of the bar windows; a floating bar is placed by its
// inner part. 0 where the toolkit has no such size.
wxPoint floating_border_allowance();
// A saved position (x, y) moved by the border allowance and clamped into the
// floating area: y first, then x.
wxPoint clamped_floating_position(std::int32_t x, std::int32_t y);
