/*
 * Saves an equation as a bitmap picture with its native text inside and reads that text back, with
 * one shared path for writing and one for reading. The functions for BMP, JPEG, GIF and PNG just
 * pass in the carrier function of their format, so a rule changed in a shared path holds for all
 * four. Writing renders, armours the native text and then calls the carrier; when rendering gives
 * nothing, the size is worked out again to tell the user why.
 */
#include "batch/picture/picture_formats.h"

#include "batch/picture/CImageEquationData.h"
#include "batch/picture/picture_writers.h"
#include "core/armour/armoured_text.h"
#include "core/model/ceq.h"
#include "core/model/picture_limits.h"
#include "core/model/picture_margins.h"
#include "core/native/native_document_io.h"
#include "core/services/carried_data.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_tiff_preview.h"
#include "platform/dc/cairo_dc.h"
#include "platform/number_format.h"

namespace {

using carrier_writer = bool (*)(const std::filesystem::path&, const vq::platform::cairo_dc&, std::string_view);
using carrier_reader = bool (*)(const std::filesystem::path&, std::string&);

// The advice after each reason, for a picture file.
std::string picture_file_failure(const picture_refusal& refusal) {
  // `none` falls through to an empty text, so the failure is reported without advice.
  switch (refusal.why) {
    case picture_refusal::nothing_to_draw:
      return refusal.text + "\n\nPut something visible in it, or save it as EPS, PDF or SVG.";
    case picture_refusal::too_large:
      return refusal.text + "\n\nLower the export resolution, or save the equation as EPS, PDF or SVG.";
    case picture_refusal::none: break;
  }
  return {};
}

io_result write_picture(ceqn_editor& doc, const std::filesystem::path& file, carrier_writer write) {
  const int32_t zoom = get_export_rate();
  const std::unique_ptr<vq::platform::cairo_dc> bitmap = render_equation_bitmap(doc, zoom);
  // The same zoom has to be used here, or the reason would describe another picture.
  if (!bitmap) return io_result::failed(picture_file_failure(why_no_picture(doc, zoom)));
  std::string payload;
  // Armouring comes before the carrier is called, so its failure leaves an existing target
  // untouched.
  if (!armour_native_text(write_native_document(doc), payload)) return io_result::failed();
  if (!write(file, *bitmap, payload)) return io_result::failed();
  return io_result::ok();
}

io_result read_picture(const std::filesystem::path& file, std::string& native_text, carrier_reader read) {
  std::string payload;
  if (!read(file, payload)) return io_result::failed();
  // A picture without a payload fails plainly; one whose payload cannot be decoded is reported as
  // damaged.
  if (!unarmour_native_text(payload, native_text)) return carried_data_damaged();
  return io_result::ok();
}

}  // namespace

picture_refusal why_no_picture(ceqn_editor& doc, int32_t zoom) {
  // An equation of nothing but invisible items (a strut, a phantom) is laid
  // out with no width or no height: no picture can show it.
  const auto [drawn_width, drawn_height] = equation_picture_size(doc, zoom, 0);
  // Tested without the margins, which would hide a zero size: 0 wide with margins of 4 would pass
  // as 8.
  if (doc.root && (drawn_width <= 0 || drawn_height <= 0)) {
    // One side is known to be missing here, so a positive width leaves the height: 0 by 12 gives
    // "no width".
    const char* missing = drawn_width > 0 ? "no height" : drawn_height > 0 ? "no width" : "no width and no height";
    return {picture_refusal::nothing_to_draw,
            vq::platform::format_printf("This equation has %s to draw, so it has no picture.", missing)};
  }
  // The picture with its margins, in pixels.
  const myrect m = picture_margins(doc, zoom);
  // A drawing 300 wide with margins of 4 and 4 is judged as 308.
  std::string too_large = picture_too_large_text(drawn_width + m.left + m.right, drawn_height + m.top + m.bottom);
  if (too_large.empty()) return {};
  return {picture_refusal::too_large, std::move(too_large)};
}

std::unique_ptr<vq::platform::cairo_dc> render_equation_bitmap(ceqn_editor& doc, int32_t zoom) {
  return render_framed_equation_picture(doc, zoom, picture_margins(doc, zoom));
}

io_result write_bmp_picture_file(ceqn_editor& doc, const std::filesystem::path& file) {
  return write_picture(doc, file, write_bmp_with_equation);
}
io_result write_jpeg_picture_file(ceqn_editor& doc, const std::filesystem::path& file) {
  return write_picture(doc, file, write_jpeg_with_equation);
}
io_result write_gif_picture_file(ceqn_editor& doc, const std::filesystem::path& file) {
  return write_picture(doc, file, write_gif_with_equation);
}
io_result write_png_picture_file(ceqn_editor& doc, const std::filesystem::path& file) {
  return write_picture(doc, file, write_png_with_equation);
}

// The equation number goes unused, since one payload is read from a picture.
io_result read_bmp_picture_file(const std::filesystem::path& file, int32_t, std::string& native_text) {
  return read_picture(file, native_text, CImageEquationData::find_in_bmp);
}
io_result read_jpeg_picture_file(const std::filesystem::path& file, int32_t, std::string& native_text) {
  return read_picture(file, native_text, CImageEquationData::find_in_jpeg);
}
io_result read_gif_picture_file(const std::filesystem::path& file, int32_t, std::string& native_text) {
  return read_picture(file, native_text, CImageEquationData::find_in_gif);
}
io_result read_png_picture_file(const std::filesystem::path& file, int32_t, std::string& native_text) {
  return read_picture(file, native_text, CImageEquationData::find_in_png);
}
