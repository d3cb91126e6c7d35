#pragma once
// The picture frame of "Tip of the Day": a white field with a light bulb at its
// top-left corner and the heading beside the bulb. Drawn by code, so the
// program carries no image file for it.
#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
namespace vq::platform {
class cairo_dc;
}

inline constexpr int k_tip_bulb_width = 40;
inline constexpr int k_tip_bulb_height = 53;

// The 40 x 53 bulb; magenta is its transparent colour.
std::unique_ptr<vq::platform::cairo_dc> tip_bulb_picture();

// Fills `frame` white, draws the bulb at its top-left corner and the heading on
// one line, centred in the band as high as the bulb, from the bulb's right edge.
void paint_tip_frame(wxDC& dc, const wxRect& frame, const wxString& heading);
