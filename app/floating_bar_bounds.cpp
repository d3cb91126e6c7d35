/*
 * Works out where floating bars may stand, from the geometry of the displays and the system's
 * frame sizes; the clamping itself is left to the bar layout's functions.
 */
#include "app/floating_bar_bounds.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/settings.h>

screen_rect get_floating_bar_bounds() {
  wxRect all;
  // The union starts empty and may reach negative coordinates, when a display stands left of or
  // above the main one.
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) all.Union(wxDisplay(i).GetGeometry());
  if (all.IsEmpty()) all = wxRect(0, 0, 1024, 768);
  return floating_bar_bounds(all.x, all.y, all.width, all.height);
}

// A rectangle at (10, 20) of 100 by 50 gives right 110 and bottom 70.
screen_rect screen_rect_of(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

wxRect usable_area_of(const wxWindow& window) {
  const int display = wxDisplay::GetFromWindow(&window);
  return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

wxPoint floating_border_allowance() {
  const int bx = wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X) - wxSystemSettings::GetMetric(wxSYS_EDGE_X);
  const int by = wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_Y) + wxSystemSettings::GetMetric(wxSYS_CAPTION_Y) -
                 wxSystemSettings::GetMetric(wxSYS_EDGE_Y);
  // GetMetric gives -1 for a size it does not know; with all of them unknown both differences are
  // at most 0 and come out as 0.
  return {std::max(0, bx), std::max(0, by)};
}

wxPoint clamped_floating_position(std::int32_t x, std::int32_t y) {
  const screen_rect area = get_floating_bar_bounds();
  const wxPoint border = floating_border_allowance();
  const std::int32_t top = clamp_to_bounds_y(y - border.y, area);
  return {clamp_to_bounds_x(x - border.x, area), top};
}
