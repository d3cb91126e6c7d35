/*
 * Keeps one scale record for the process and turns a percentage into the code that picks a row of
 * the metrics table.
 */
#include "ui/palettes/CPaletteScale.h"

namespace {

CPaletteScale& instance() {
  static CPaletteScale scale;
  return scale;
}

}  // namespace

void CPaletteScale::SetPercent(std::int32_t which, std::int32_t percent) {
  const std::int32_t c = percent == 150 ? 1 : percent == 200 ? 2 : percent == 300 ? 3 : 0;
  codes_[which == tear_off ? 1 : 0] = c;
}

CPaletteScale& get_palette_scale() { return instance(); }

// Assigns in place, so references handed out earlier stay valid.
void reset_palette_scale() { instance() = CPaletteScale(); }
