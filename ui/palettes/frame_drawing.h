#pragma once
// The frames palettes and bars draw around buttons and cells: sunken (pressed),
// raised (hover), the hover frame of the clip cards, and the key letters.
#include <wx/dc.h>
#include <wx/settings.h>

#include "ui/palettes/palette_geometry.h"

wxRect to_wx(const pal_rect& r);
void draw_face(wxDC& dc, const wxRect& r);
// 1-pixel lines: left and top in the shadow colour, right and bottom in the highlight.
void draw_sunken_frame(wxDC& dc, const wxRect& r);
// 2-pixel lines: left and top in the given colour, right and bottom in the shadow.
void draw_raised_frame(wxDC& dc, const wxRect& r, wxSystemColour top_left);
// 2-pixel lines all round in one colour (erases the other frames).
void draw_solid_frame(wxDC& dc, const wxRect& r, wxSystemColour colour);
// Four 1-pixel outlines in RGB(190,190,190), from 1 pixel inside to 2 outside.
void draw_hover_frame(wxDC& dc, const wxRect& r);
// A key letter right- and bottom-aligned in its box on RGB(255,222,0), "Arial"
// at 8 x scale points.
void draw_key_letter(wxDC& dc, const wxRect& box, char letter, float scale);
