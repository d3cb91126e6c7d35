/*
 * Saves an equation as an SVG file that carries its armoured native text, and recovers that text
 * from such a file.
 */
#include "export/svg/svg_file.h"

#include <fstream>
#include <iterator>

#include "core/armour/armoured_text.h"
#include "core/native/native_document_io.h"
#include "core/services/carried_data.h"
#include "editor/ceqn_editor.h"
#include "export/svg/svg_writer.h"
#include "platform/codepage.h"

namespace {

// SVG files larger than this are no pictures of one equation.
constexpr std::uintmax_t k_max_svg_file = 64u * 1024u * 1024u;

}  // namespace

// The whole picture is built before the file is opened, so a failed export leaves an existing file
// as it was.
io_result write_svg_file(ceqn_editor& doc, const std::filesystem::path& file) {
  std::string carrier;
  if (!armour_native_text(write_native_document(doc), carrier)) return io_result::failed();
  std::string svg;
  if (!export_svg(&doc, carrier, svg, svg_options::from_user_settings()) || svg.empty()) {
    return io_result::failed();
  }
  // The exporter's text is in code page 1252, while the XML header declares UTF-8.
  const std::string utf8 = vq::platform::cp1252_to_utf8(svg);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
  // Also catches a file that could not be opened, since the stream is then already in a failed
  // state.
  if (!out.flush()) return io_result::failed();
  return io_result::ok();
}

io_result read_svg_native_data(const std::filesystem::path& file, std::int32_t, std::string& native_text) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // Checked before reading, so an oversized file is never loaded into memory.
  if (ec || size > k_max_svg_file) return io_result::failed();
  std::ifstream in(file, std::ios::binary);
  if (!in) return io_result::failed();
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string carried;
  if (!read_svg_embedded_data(text, carried)) return io_result::failed();
  // A carrier that is present but does not decode gets its own result, distinct from a file
  // without one.
  if (!unarmour_native_text(carried, native_text)) return carried_data_damaged();
  return io_result::ok();
}
