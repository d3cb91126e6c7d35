#include "export/eps/eps_file.h"

#include <algorithm>
#include <fstream>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/services/import_export_options.h"
#include "core/services/layout_numbers.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_dos.h"
#include "export/eps/eps_tiff_preview.h"
#include "export/eps/eps_writer.h"
#include "platform/paths.h"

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
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(eps.data(), static_cast<std::streamsize>(eps.size()));
    if (!out.flush()) return io_result::failed();
  }
  if (get_import_export_options().EPSIncludeTIFF != 1) return io_result::ok();
  // The preview at "ExportRate", at least twice the point size.
  const double scale = std::max(get_export_rate() / 100.0, 2.0);
  const std::filesystem::path tiff = vq::platform::unique_temp_file("eps-preview-", ".tif");
  if (tiff.empty()) return io_result::ok();
  const bool preview = write_eps_tiff_preview(doc, tiff, round_to_int(scale * 100));
  const bool ok = write_dos_eps_binary(file, {}, preview ? tiff : std::filesystem::path());
  std::error_code ec;
  std::filesystem::remove(tiff, ec);
  return ok ? io_result::ok() : io_result::failed();
}
