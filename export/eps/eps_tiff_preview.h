#pragma once
// The TIFF preview of a DOS EPS: the equation drawn by the screen renderer
// at a zoom (100 percent: one pixel a point) on the EPS's box in whole points,
// written as an uncompressed 8-bit RGB TIFF.
#include <cstdint>
#include <filesystem>
#include <memory>

#include <utility>

#include "core/base/myrect.h"
#include "core/model/picture_limits.h"

class ceqn_editor;
namespace vq::platform {
class cairo_dc;
}

// The EPS preview has at most this many pixels a side: a larger equation is
// previewed at the zoom that brings its longer side to this, so that the EPS
// stays small (an uncompressed preview of at most 12 MB) and still shows it.
inline constexpr int32_t k_max_preview_side = 2000;

// The width and height in pixels of the picture render_equation_picture makes
// (0 and 0 for an empty document), also when it is too large to be made.
std::pair<int64_t, int64_t> equation_picture_size(ceqn_editor& doc, int32_t zoom, int32_t margin);

// The equation's box and ink drawn on the document's background colour (white
// without one) with `margin` device units on every side, without the editing
// aids (marks of spaces, frames of empty slots); the document's zoom and aids
// are restored. Null for an empty document or a picture too large
// (picture_too_large), which is measured before any pixel is taken.
std::unique_ptr<vq::platform::cairo_dc> render_equation_picture(ceqn_editor& doc, int32_t zoom, int32_t margin);

// The same picture without a margin, framed in white by `frame` pixels on each
// side (its left, top, right and bottom). Null for an empty document, an
// equation with nothing to draw across or down, or a framed picture too large,
// each known before any pixel is taken.
std::unique_ptr<vq::platform::cairo_dc> render_framed_equation_picture(ceqn_editor& doc, int32_t zoom,
                                                                       const myrect& frame);

// The preview picture: the EPS box in whole points with the margins
// (compute_eps_bounding_box) at `zoom`, or at the lower zoom that keeps it
// within k_max_preview_side pixels a side; the document's background under
// all of it. Null for an empty document, or a box too large to preview even
// at 1 percent.
std::unique_ptr<vq::platform::cairo_dc> render_eps_preview_picture(ceqn_editor& doc, int32_t zoom);

// The zoom at which the EPS box of `box_points` (whole points) is previewed
// when asked for at `zoom`: `zoom`, or the highest below it at which neither
// side is longer than k_max_preview_side pixels; 0 when no zoom of 1 percent
// or more is.
int32_t eps_preview_zoom(const myrect& box_points, int32_t zoom);

bool write_eps_tiff_preview(ceqn_editor& doc, const std::filesystem::path& path, int32_t zoom = 100);
