#pragma once
// The TIFF preview of a DOS EPS: the equation drawn by the screen renderer
// at a zoom (100 percent: one pixel a point) on the EPS's box in whole points,
// written as an uncompressed 8-bit RGB TIFF.
#include <cstdint>
#include <filesystem>
#include <memory>

class ceqn_editor;
namespace vq::platform {
class cairo_dc;
}

// The equation's box and ink drawn on the document's background colour (white
// without one) with `margin` device units on every side, without the editing
// aids (marks of spaces, frames of empty slots); the document's zoom and aids
// are restored. Null for an empty document or
// a picture of more than 20000 units a side.
std::unique_ptr<vq::platform::cairo_dc> render_equation_picture(ceqn_editor& doc, int32_t zoom, int32_t margin);

// The preview picture: the EPS box in whole points with the margins
// (compute_eps_bounding_box) at `zoom`, the document's background under all
// of it. Null for an empty document or a picture of more than 20000 units a
// side.
std::unique_ptr<vq::platform::cairo_dc> render_eps_preview_picture(ceqn_editor& doc, int32_t zoom);

bool write_eps_tiff_preview(ceqn_editor& doc, const std::filesystem::path& path, int32_t zoom = 100);
