#pragma once
// Path builders shared by the cairo DC. Each adds one figure to the cairo path
// in device units. `fill_form` false builds the stroke form: coordinates moved
// to pixel centres by `o` (0.5 for odd pen widths) and boxes shrunk to their
// last pixel, so a one-pixel outline lands on the pixels GDI would paint.
#include <span>

#include <cairo.h>

#include "platform/dc/dc_types.h"

namespace vq::platform {

struct device_box {
  double left, top, right, bottom;
};

// The box of a rectangle-like shape in the form asked for.
device_box shape_box(const irect& device_rect, bool fill_form, double o);

void add_points(cairo_t* cr, std::span<const ipoint> device_points, double o, bool close);
void add_box(cairo_t* cr, const device_box& b);
// Full ellipse inscribed in the box.
void add_ellipse(cairo_t* cr, const device_box& b);
// Rectangle whose corners are quarters of an ellipse corner_w x corner_h.
void add_round_rect(cairo_t* cr, const device_box& b, double corner_w, double corner_h);
// Counter-clockwise (on screen) arc of the ellipse in the box from the radial
// through `start` to the radial through `end` (GDI's Arc); device units.
void add_arc(cairo_t* cr, const device_box& b, ipoint start, ipoint end, double o);

}  // namespace vq::platform
