/*
 * Fills, copies and resets the settings a reader collects. The built-in defaults are worked out
 * once from the model's tables, and each new object then copies them from that shared instance.
 * The scalar fields, colours and root constants are reset by one routine that both paths use.
 * Copying is written out field by field, so a new field has to be added to copy_from and to the
 * default paths by hand.
 */
#include "core/native/ceqn_document_settings.h"

#include <algorithm>
#include <iterator>

#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"

ceqn_document_settings::ceqn_document_settings() { load_defaults(); }

// Builds the shared instance for load_defaults. The default constructor can't do it: it calls
// load_defaults, which would enter the initialisation of its own static again.
ceqn_document_settings::ceqn_document_settings(built_in_tag) { compute_defaults(); }

void ceqn_document_settings::load_defaults() {
  // Every reader starts from these: computed once, then copied.
  static const ceqn_document_settings built_in{built_in_tag{}};
  for (int32_t i = 0; i < style_count; ++i) styles[i] = built_in.styles[i];
  std::copy(std::begin(built_in.sizes), std::end(built_in.sizes), sizes);
  std::copy(std::begin(built_in.spacings), std::end(built_in.spacings), spacings);
  for (int32_t i = 0; i < font_name_count; ++i) font_names[i] = built_in.font_names[i];
  std::copy(&built_in.gaps[0][0], &built_in.gaps[0][0] + gap_rows * gap_columns, &gaps[0][0]);
  reset_scalars();
  left_arrowhead = built_in.left_arrowhead;
  right_arrowhead = built_in.right_arrowhead;
}

void ceqn_document_settings::copy_from(const ceqn_document_settings& other) {
  // Without this test, clearing the colours below would empty the source before it is read.
  if (&other == this) return;
  for (int32_t i = 0; i < style_count; ++i) styles[i] = other.styles[i];
  std::copy(std::begin(other.sizes), std::end(other.sizes), sizes);
  std::copy(std::begin(other.spacings), std::end(other.spacings), spacings);
  for (int32_t i = 0; i < font_name_count; ++i) font_names[i] = other.font_names[i];
  std::copy(&other.gaps[0][0], &other.gaps[0][0] + gap_rows * gap_columns, &gaps[0][0]);
  std::copy(std::begin(other.root_constants), std::end(other.root_constants), root_constants);
  colors.clear();
  for (uint32_t i = 0; i < other.colors.get_count(); ++i) {
    color_unit_t c;
    // Entries go in as whole records, ids included, because nodes refer to a colour by its id;
    // next_id is then copied, not recounted.
    if (other.colors.get_entry(i, c)) colors.entries.append(&c, 1);
  }
  colors.next_id = other.colors.next_id;
  sum_variant = other.sum_variant;
  integral_variant = other.integral_variant;
  background_color = other.background_color;
  left_arrowhead = other.left_arrowhead;
  right_arrowhead = other.right_arrowhead;
  creator = other.creator;
  version_major = other.version_major;
  version_minor = other.version_minor;
  version_patch = other.version_patch;
  creator_is_mac = other.creator_is_mac;
  clr_seen = other.clr_seen;
}

void ceqn_document_settings::compute_defaults() {
  for (int32_t i = 0; i < style_count; ++i) styles[i] = ceqn_table::get_default_style(i);
  for (int32_t i = 0; i < size_count; ++i) sizes[i] = ceqn_table::get_default_size(i);
  for (int32_t i = 0; i < spacing_count; ++i) spacings[i] = ceqn_table::get_default_spacing(i);
  for (int32_t i = 0; i < font_name_count; ++i) {
    std::string name = ceqn::set_variable_font_letter(ceqn_table::get_default_font_name(i), i);
    font_names[i].assign_bytes(name.data(), static_cast<uint32_t>(name.size()));
  }
  for (int32_t r = 0; r < gap_rows; ++r)
    for (int32_t c = 0; c < gap_columns; ++c) gaps[r][c] = ceqn_table::get_default_gap(r, c);
  reset_scalars();
  left_arrowhead = ceqn_table::get_default_left_arrowhead();
  right_arrowhead = ceqn_table::get_default_right_arrowhead();
}

void ceqn_document_settings::reset_scalars() {
  for (float& f : root_constants) f = 0;
  colors.clear();
  sum_variant = 2;
  integral_variant = 1;
  background_color = 0;
  creator.clear();
  version_major = version_minor = version_patch = 0;
  creator_is_mac = false;
  clr_seen = false;
}

// Each style moved to the end leaves a gap that the later indices step over: 10 becomes 11 to pass
// style 10, and 20 becomes 22 to pass style 21 as well. Values outside the table, negative ones
// included, come back unchanged, so the caller checks the range before indexing.
int32_t style_table_index_of_file_index(int32_t f) {
  if (f < 10) return f;
  if (f < 20) return f + 1;
  if (f < 30) return f + 2;
  if (f == 30) return 10;
  if (f == 31) return 21;
  return f;
}
