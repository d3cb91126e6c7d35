/*
 * Tries up to three readings of the same PostScript in turn and stops at the first that succeeds.
 * A reading that fails here says nothing to the user unless it is the last.
 */
#include "app/core/io/mathtype_data.h"

#include <cstdint>
#include <utility>

#include "app/core/io/markup_formats.h"
#include "convert/tree/entry/conversion_entry_points.h"
#include "core/services/import_export_options.h"
#include "import/mtef/mathtype_eps.h"

namespace {

io_result from_mathml(std::string_view postscript, std::string& native_text) {
  std::string mathml;
  if (!extract_mathtype_mathml(postscript, mathml)) return io_result::failed();
  const ImportSettings settings = markup_import_settings(1, true);
  std::string out;
  // Converts into a local string, so that a failed or empty conversion leaves native_text
  // untouched for the next reading.
  if (!convert_mathml_to_vqf(mathml, out, settings) || out.empty()) return io_result::failed();
  native_text = std::move(out);
  return io_result::ok();
}

}  // namespace

io_result read_mathtype_eps(std::string_view postscript, std::string& native_text) {
  // The option puts MathType's MathML first; a form that does not read gives way to the next.
  if (get_import_export_options().MathTypeImpMathML == 1 && from_mathml(postscript, native_text).succeeded()) {
    return io_result::ok();
  }
  if (native_from_mtef(postscript, markup_import_settings(1, false), native_text).succeeded()) {
    return io_result::ok();
  }
  // This text matters to read_eps_native_data, which prefers a failure with a message over its own
  // block's.
  std::string refusal;
  return import_mathtype_eps_text(postscript, native_text, &refusal) ? io_result::ok() : io_result::failed(refusal);
}
