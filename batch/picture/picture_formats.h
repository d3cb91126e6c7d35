#pragma once
// Saving an equation as a BMP, JPEG, GIF or PNG picture that carries its
// native text, and opening such a picture again: the forms the open and save
// table takes (see app/core/io/document_formats.h).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/services/io_result.h"

class ceqn_editor;
namespace vq::platform {
class cairo_dc;
}

// The equation drawn at `zoom` percent on the document's background colour
// (white without one), framed in white by the document's picture margins (spacings 57 left, 58 right, 59 top, 60 bottom at 2 points,
// times the zoom), without the editing aids (marks of spaces, frames of empty
// slots). The document's own zoom and aids are restored. Null for an empty
// document, an equation with nothing to draw, or a picture too large, which
// is known before any pixel is taken.
std::unique_ptr<vq::platform::cairo_dc> render_equation_bitmap(ceqn_editor& doc, int32_t zoom);

// Why render_equation_bitmap has no picture of `doc` at `zoom`, in one sentence
// the user can act on: the equation has nothing to draw across or down, or its
// picture would be too large (its size in pixels and the limit it passes).
// `none` for any other cause.
struct picture_refusal {
  enum reason { none, nothing_to_draw, too_large };
  reason why = none;
  std::string text;
};
picture_refusal why_no_picture(ceqn_editor& doc, int32_t zoom);

// Writers: the picture at the "ExportRate" zoom with the document's native text.
io_result write_bmp_picture_file(ceqn_editor& doc, const std::filesystem::path& file);
io_result write_jpeg_picture_file(ceqn_editor& doc, const std::filesystem::path& file);
io_result write_gif_picture_file(ceqn_editor& doc, const std::filesystem::path& file);
io_result write_png_picture_file(ceqn_editor& doc, const std::filesystem::path& file);

// Readers: the native text a picture carries; failed when it carries none.
io_result read_bmp_picture_file(const std::filesystem::path& file, int32_t equation, std::string& native_text);
io_result read_jpeg_picture_file(const std::filesystem::path& file, int32_t equation, std::string& native_text);
io_result read_gif_picture_file(const std::filesystem::path& file, int32_t equation, std::string& native_text);
io_result read_png_picture_file(const std::filesystem::path& file, int32_t equation, std::string& native_text);
