/*
 * Converts the laid-out size of an equation into the texts of the size bar. The document's
 * rectangles are measured at its current zoom, so they are first brought back to 100 percent, then
 * written in the chosen unit. A document without a root gives empty texts.
 */
#include "app/size_info.h"

#include "app/length_text.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "platform/number_format.h"

std::string pica_figure(float points) {
  // Rounds before splitting, so 11.6 points become 12 and read "1p0" rather than "0p12".
  const std::int32_t n = round_to_int(points);
  return vq::platform::format_printf("%0dp%0d", n / 12, n % 12);
}

size_info_texts size_info_of(ceqn& doc, std::int32_t unit) {
  size_info_texts out;
  if (!doc.root) return out;
  const float zoom = static_cast<float>(doc.zoom > 0 ? doc.zoom : 100);
  myrect box, extent;
  doc.get_document_rects(box, extent);
  // At a zoom of 200, a box 144 wide gives 144 * 100 / 200 = 72 points.
  const float width = static_cast<float>(box.width()) * 100.0f / zoom;
  const float height = static_cast<float>(box.height()) * 100.0f / zoom;
  const float baseline = static_cast<float>(doc.root->baseline) * 100.0f / zoom;
  const float full = doc.get_full_size();
  // In picas the decimals are ignored, since pica_figure writes whole points.
  const auto figure = [&](float points, std::int32_t decimals) {
    return unit == cunit::picas ? pica_figure(points)
                                : format_number(cunit(cunit::points, points).convert(unit, full), decimals);
  };
  out.width = figure(width, 2);
  out.height = figure(height, 2);
  out.baseline = figure(baseline, 2);
  static constexpr std::array<std::int32_t, 4> spacings{59, 57, 58, 60};
  for (std::size_t i = 0; i < spacings.size(); ++i) {
    // Margins carry their own unit, so they are converted directly and need no zoom correction;
    // full is passed as the base size for the conversion.
    const cunit& margin = doc.get_spacing(spacings[i]);
    out.margins[i] = unit == cunit::picas ? pica_figure(margin.convert(cunit::points, full))
                                          : format_number(margin.convert(unit, full), 3);
  }
  return out;
}
