#include "export/eps/eps_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/services/import_export_options.h"
#include "core/services/layout_numbers.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_dos.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "platform/file_bytes.h"
#include "platform/paths.h"

namespace {

// The DOS EPS of `eps` with the preview at "ExportRate", at least twice the
// point size, and at most k_max_preview_side pixels a side (a larger box is
// previewed smaller); `eps` as it is when no preview file can be made, and
// without a preview when the picture cannot be drawn.
std::string with_tiff_preview(ceqn_editor& doc, std::string eps) {
  const double scale = std::max(get_export_rate() / 100.0, 2.0);
  const std::filesystem::path tiff = vq::platform::unique_temp_file("eps-preview-", ".tif");
  if (tiff.empty()) return eps;
  std::optional<std::string> picture;
  if (write_eps_tiff_preview(doc, tiff, round_to_int(scale * 100)))
    picture = vq::platform::read_file_bytes(tiff, UINTMAX_MAX);
  std::error_code ec;
  std::filesystem::remove(tiff, ec);
  return make_dos_eps(eps, {}, picture.value_or(std::string()));
}

}  // namespace

eps_options eps_options::from_user_settings() {
  eps_options o;
  const user_settings& s = get_user_settings();
  const import_export_options& x = get_import_export_options();
  o.show_baseline = s.SInsBaseLine != 0;
  o.color_in_gray = s.SColorInGray != 0;
  o.use_min_bounding_box = x.EPSUseMinBoundingBox == 1;
  o.include_mathml = x.EPSIncludeMathML == 1;
  o.by_char = x.EPSByChar == 1;
  o.rgb_color = x.EPSRGBColor == 1;
  o.ole_launch = is_ole_launch();
  o.has_active_document = ::has_active_document();
  MathMLExportSettings m;
  m.CompactFormat = static_cast<int16_t>(x.CompactFormat);
  m.MathMLExpFormat = x.MathMLExpFormat;
  m.Reserved = 1;
  m.MathMLExpContentMarkup = static_cast<int16_t>(x.MathMLExpContentMarkup);
  m.MathMLExpEntity = x.MathMLExpEntity;
  m.MathExpWarningComment = static_cast<int16_t>(x.MathExpWarningComment);
  m.MathMLExpHTMLHeader = static_cast<int16_t>(x.MathMLExpHTMLHeader);
  m.MathMLImpIndentOutput = static_cast<int16_t>(x.MathMLImpIndentOutput);
  m.MathMLImpMinimizeAttr = static_cast<int16_t>(x.MathMLImpMinimizeAttr);
  o.mathml_converter = [m](const std::string& native, const std::string& generator, std::string& mathml) {
    return convert_vqf_to_mathml(native, mathml, m, generator, std::string(), std::string());
  };
  return o;
}

io_result write_eps_file(ceqn_editor& doc, const std::filesystem::path& file) {
  eps_options options = eps_options::from_user_settings();
  options.color_mode = 2;
  std::string eps;
  if (!write_eps(&doc, eps, nullptr, options)) return io_result::failed();
  // The DOS EPS is made here and the file written once: the file is the
  // caller's temporary one, which must keep its name and its lock until the
  // caller renames it (a second file renamed over it would unlock it for any
  // save that sweeps the folder meanwhile).
  if (get_import_export_options().EPSIncludeTIFF == 1) eps = with_tiff_preview(doc, std::move(eps));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(eps.data(), static_cast<std::streamsize>(eps.size()));
  return out.flush() ? io_result::ok() : io_result::failed();
}
