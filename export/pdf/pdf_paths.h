#pragma once
// Outlines of the replay in the EPS body's coordinates (points, x to the
// right, y downwards): curves appended to the page's current path, and the
// radical signs.
#include "export/pdf/pdf_lines.h"
#include "export/pdf/pdf_state.h"

// An elliptical arc as PostScript's "arc" draws it in the body's space: the
// points (cx + rx cos a, cy + ry sin a) for a from a0 to a1 degrees, as Bezier
// curves of at most 90 degrees each. `move` starts a new subpath at the arc's
// first point; otherwise a line leads there from the current point.
void pdf_arc_path(cpdf_writer::state& s, double cx, double cy, double rx, double ry, double a0, double a1,
                  bool move);

// The closed outline of the rounded-rectangle procedures ("BUZ0rrect" and
// its fill: corners rounded outwards; `inward`: "BUZ0rRrect", corners cut by
// quarter ellipses centred on them): top-left corner, width, height and the
// corner radii.
void pdf_rounded_rect_path(cpdf_writer::state& s, double xt, double yt, double w, double h, double rw, double rh,
                           bool inward);

// The radical sign of a "BUZ0sqr" line (or the right-to-left one of
// "BUZ0rsqr"), drawn as the procedure draws it from its 13 operands (the
// line's tokens); false (number 2) for a full size of 0.
bool pdf_radical(cpdf_writer::state& s, const pdf_tokens& t, bool right_to_left);
