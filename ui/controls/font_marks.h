#pragma once
// The small marks of the font lists: "TT" for a TrueType face (20 x 12 pixels, or
// 15 x 12 in the edit bar's font box), "a" for any other outline face (15 x 12),
// drawn straight onto the list.
#include <wx/dc.h>

inline constexpr int k_truetype_mark_width = 20;
inline constexpr int k_truetype_mark_height = 12;

void draw_truetype_mark(wxDC& dc, int x, int y, int width = k_truetype_mark_width);
void draw_outline_font_mark(wxDC& dc, int x, int y);
