#pragma once
// What a cairo DC holds; shared by the files that implement it.
#include <vector>

#include <cairo.h>

#include "platform/dc/cairo_damage.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/cairo_paint.h"

namespace vq::platform {

struct cairo_dc::state {
  cairo_surface_t* surface = nullptr;  // owned only for image DCs
  cairo_t* cr = nullptr;
  bool owns = false;
  std::vector<figure> path;  // the figures of the open or last closed path bracket
  cairo_damage damage;
};

}  // namespace vq::platform
