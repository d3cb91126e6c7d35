/*
 * Draws an equation into an enhanced metafile that carries its native text, and recovers that text
 * from a metafile. On the way out the text is compressed into a comment before anything is drawn,
 * then drawing and comment go into one device context, whose finished bytes become the file. On
 * the way back the comment is looked up first, then offered to the program's own format and to two
 * MathType readers in turn.
 */
#include "batch/picture/metafile_formats.h"


#include "batch/picture/metafile_carrier.h"
#include "batch/picture/picture_files.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/settings/conversion_settings.h"
#include "core/base/compressed_block.h"
#include "core/model/ceq.h"
#include "core/model/picture_margins.h"
#include "core/native/native_document_io.h"
#include "core/services/carried_data.h"
#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/equation_image.h"
#include "editor/picture_render_scope.h"
#include "import/mtef/mtef_import.h"
#include "platform/metafile/emf_dc.h"

namespace {

constexpr int32_t k_units_per_inch = 72;  // layout units at 100 percent

// Multiplies in 64 bits since the product passes int32 above 845466 units, and drops the fraction:
// 72 units give 2540, 100 give 3527.
int32_t to_hundredths_mm(int32_t units) { return int32_t(int64_t(units) * 2540 / k_units_per_inch); }

}  // namespace

std::optional<std::vector<uint8_t>> render_equation_metafile(ceqn_editor& doc, int32_t zoom) {
  if (doc.root == nullptr) return std::nullopt;
  int32_t length = 0;
  const std::string native = write_native_document(doc);
  block_holder* block = compress_block(native.data(), int32_t(native.size()), length);
  if (block == nullptr) return std::nullopt;
  // The comment holds bytes of its own, so the block can be freed before the drawing starts.
  const std::vector<uint8_t> comment = make_equation_comment({block->data, size_t(length)});
  free_block(block);

  const myrect m = picture_margins(doc, zoom);
  const int32_t left = m.left, right = m.right, top = m.top, bottom = m.bottom;
  vq::platform::emf_dc dc;
  int32_t width = 0, height = 0;
  {
    picture_render_scope scope(doc, zoom);
    // The box and the ink that reaches out of it.
    const myrect ink = equation_ink_bounds(*doc.root);
    // Shifting by the ink's corner brings ink left of the origin inside: ink from -3 to 97 with
    // margins of 2 gives a width of 104 and is drawn at 5, so its edge lands on 2.
    const int32_t x0 = ink.left, y0 = ink.top;
    width = ink.width() + left + right;
    height = ink.height() + top + bottom;
    dc.set_bk_mode(vq::platform::background_mode::transparent);
    ceqn_draw renderer;
    renderer.set_editor(&doc);
    renderer.draw_node_plain(dc, doc.root, {left - x0, top - y0},
                             myrect(-width, -height, 2 * width, 2 * height));
  }
  dc.add_comment(comment);
  return dc.finish({0, 0, to_hundredths_mm(width), to_hundredths_mm(height)});
}

io_result write_metafile_file(ceqn_editor& doc, const std::filesystem::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = render_equation_metafile(doc, get_export_rate());
  if (!bytes || !write_picture_file(file, *bytes)) return io_result::failed();
  return io_result::ok();
}

bool native_text_of_metafile_comment(std::span<const uint8_t> comment, std::string& native_text,
                                     std::string* refusal) {
  if (native_text_of_equation_comment(comment, native_text)) return true;
  // MathType leaves its MTEF in the comment: the converter first, then the direct reader.
  ImportSettings settings;
  settings.First = int16_t(get_import_export_options().CompactFormat);
  std::string text;
  // Both MathType readers fill a local string, so their failure or an empty result leaves
  // `native_text` alone.
  if (convert_mtef_to_vqf(comment.data(), int32_t(comment.size()), text, settings) && !text.empty()) {
    native_text = std::move(text);
    return true;
  }
  // Drops what the converter may have left, so the second reader starts from an empty string.
  text.clear();
  const bool read = import_mtef(comment.data(), int64_t(comment.size()), 0, text);
  if (read && !text.empty()) {
    native_text = std::move(text);
    return true;
  }
  // A comment that is no MathType data at all is no equation to explain.
  if (refusal && !read) *refusal = mtef_refusal_text();
  return false;
}

io_result read_metafile_file(const std::filesystem::path& file, int32_t, std::string& native_text) {
  const std::optional<vq::platform::enhanced_metafile> metafile = open_metafile_as_emf(file);
  if (!metafile) return io_result::failed();
  const std::optional<std::vector<uint8_t>> comment = find_equation_comment(*metafile);
  if (!comment) return io_result::failed();
  std::string refusal;
  if (!native_text_of_metafile_comment(*comment, native_text, &refusal)) {
    // An empty refusal means the comment was read but held no text, or no reason was given.
    return refusal.empty() ? carried_data_damaged() : io_result::failed(refusal);
  }
  return io_result::ok();
}
