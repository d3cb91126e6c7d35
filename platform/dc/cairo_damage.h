#pragma once
// The device area a cairo DC has painted since it was last reset: the
// bounding rectangle of every operation's ink, grown so that anti-aliased
// edges stay inside. A renderer that keeps a copy of the picture copies only
// this area after drawing instead of the whole picture.
#include <optional>

#include <cairo.h>

#include "platform/dc/cairo_shapes.h"
#include "platform/dc/dc_types.h"

namespace vq::platform {

// A box of cr's user space in device space, grown by `margin` device pixels;
// nullopt when not finite.
std::optional<device_box> to_device_box(cairo_t* cr, double x1, double y1, double x2, double y2, double margin);
// What filling, or stroking with cr's line width, join, cap and miter limit,
// cr's current path can paint; nullopt when not known.
std::optional<device_box> fill_ink(cairo_t* cr);
std::optional<device_box> stroke_ink(cairo_t* cr);
// The same for stroking, from the stroke's exact extents rather than the
// reach a miter join may have: tighter, at the cost of computing the stroke.
std::optional<device_box> exact_stroke_ink(cairo_t* cr);

class cairo_damage {
 public:
  // Starts (or restarts) tracking with nothing painted.
  void reset();
  bool tracking() const { return tracking_; }

  // The current path of cr as filled; user space is mapped through cr's matrix.
  void add_fill(cairo_t* cr);
  // A rectangle in cr's user space, grown by `margin` device pixels.
  void add_user_rect(cairo_t* cr, double x1, double y1, double x2, double y2, double margin);
  // Anything may have changed.
  void add_everything();
  // A device box; nullopt: anything may have changed.
  void add(const std::optional<device_box>& box);

  // Empty rectangle when nothing was painted; nullopt when not tracking or
  // when the area is not known.
  std::optional<irect> area() const;

 private:
  bool tracking_ = false;
  bool everything_ = false;
  bool any_ = false;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // device space
};

}  // namespace vq::platform
