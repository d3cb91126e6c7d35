// libFuzzer target: a default settings file of any content, as the Define Style sheet's
// Use Default takes it: every length row, the TeX rule page and the arrowhead spins are
// refilled from it and read back, and what the sheet then commits is always a sheet the
// undoable step accepts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/core/dialogs/style/define_style_session.h"
#include "app/core/dialogs/style/length_field.h"
#include "app/core/dialogs/style/size_rows.h"
#include "app/core/dialogs/style/spacing_pages.h"
#include "app/core/dialogs/style/tex_rule_model.h"
#include "core/model/ceqn.h"
#include "core/services/user_settings.h"
#include "editor/caction_definestylesheet.h"
#include "editor/ceqn_style_sheet.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/memory_profile_store.h"
#include "platform/profile_store.h"
#include "fuzz/fuzz_services.h"

namespace {

bool set_up() {
  fuzz_services::quiet();
  vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
  fuzz_services::box_glyph_fonts();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = set_up();
  (void)ready;
  static ceqn doc;
  const style_refill source =
      define_style_session::refill_from_settings(std::string_view(reinterpret_cast<const char*>(data), size));

  style_sheet_settings working;
  working.take_from(doc);
  for (const spacing_page& page : spacing_pages()) {
    for (const spacing_row& row : page.rows) {
      length_field field(row.units, row.check, &doc);
      field.refill(source.spacings[static_cast<std::size_t>(row.index)]);
      field.choose_unit(0);  // re-expressed against the document's full size
      working.spacings[static_cast<std::size_t>(row.index)] = field.read();
    }
  }
  for (const size_row& row : k_size_rows) {
    length_field field(row.size_index == 0 ? unit_list_kind::no_percent : unit_list_kind::all_units, k_by_unit, &doc);
    field.refill(source.sizes[static_cast<std::size_t>(row.size_index)]);
    working.sizes[static_cast<std::size_t>(row.size_index)] = field.read();
  }
  working.styles = source.styles;
  for (std::int32_t r = 0; r < k_gap_rows; ++r) {
    for (std::int32_t c = 0; c < k_gap_columns; ++c) working.gaps[r][c] = source.gaps[r][c];
  }
  tex_rule_model rule(&doc);
  rule.open();
  rule.refill(source.option_bits());
  const arrow_head_values head = clamped_to_spins(refill_measures_of(source.left_arrowhead));
  working.left_arrowhead.make_left_head(head.height, head.peak, head.center, head.thickness, head.scale);
  if (!caction_definestylesheet::is_complete(working.undoable_part())) __builtin_trap();
  return 0;
}
