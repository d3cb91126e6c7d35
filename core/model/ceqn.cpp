/*
 * Sets up and releases a document's model and answers its setting lookups. Construction fills the
 * tables from built-in defaults, then overlays the settings file if there is one; the defaults
 * come from a table that documents share by user count. Lookups replace a bad index with entry 0,
 * and the variant setters refuse values out of range, which keeps the symbol row arithmetic within
 * its groups. Length helpers combine these settings with the zoom.
 */
#include "core/model/ceqn.h"

#include <algorithm>
#include <iterator>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_settings_file.h"
#include "core/model/ceqn_table.h"
#include "core/native/ceqn_document_settings.h"

namespace {

// The one `ceqn_table` all documents share, with its user count.
struct shared_table_state {
  ceqn_table* table = nullptr;
  int32_t users = 0;
};

// A function-local static is built on first use, so even a document created during static
// initialisation finds the state ready.
shared_table_state& shared_table() {
  static shared_table_state state;
  return state;
}

bool in_range(int32_t i, int32_t n) { return i >= 0 && i < n; }

const char* text_of(const mystring& s) { return s.data() ? s.data() : ""; }

}  // namespace

// The defaults must come before the file: apply_settings skips a variant outside its range, and
// the value that then remains is the default, 2 for sums and 1 for integrals.
ceqn::ceqn() {
  shared_table_state& shared = shared_table();
  if (shared.users == 0) shared.table = new ceqn_table();
  ++shared.users;
  background_color = 0;

  load_defaults();
  if (const ceqn_document_settings* file = settings_file_contents()) apply_settings(*file);

  // Neither load_defaults nor apply_settings fills the colours, so an empty table is filled here;
  // ensure_default is the fallback if it is still empty afterwards.
  if (colors.get_count() == 0) colors.install_defaults();
  if (colors.get_count() == 0) colors.ensure_default();
  editor_word = 0;
}

// The tree is owned and goes first. The last document alive deletes the shared table; the next one
// constructed finds a count of 0 and builds a new one.
ceqn::~ceqn() {
  delete_node_tree(root);
  root = nullptr;
  shared_table_state& shared = shared_table();
  if (--shared.users == 0) {
    delete shared.table;
    shared.table = nullptr;
  }
}

int32_t ceqn::shared_table_users() { return shared_table().users; }

void ceqn::load_defaults() {
  // Built once; every document copies them.
  static const struct built_in_tables {
    ceqn_style styles[k_style_count];
    mystring font_names[k_font_name_count];
    cunit sizes[k_size_count];
    cunit spacings[k_spacing_count];
    int32_t gaps[k_gap_rows][k_gap_columns];
    built_in_tables() {
      for (int32_t i = 0; i < k_style_count; ++i) styles[i] = ceqn_table::get_default_style(i);
      for (int32_t i = 0; i < k_font_name_count; ++i) font_names[i].assign_text(ceqn_table::get_default_font_name(i));
      for (int32_t i = 0; i < k_size_count; ++i) sizes[i] = ceqn_table::get_default_size(i);
      for (int32_t i = 0; i < k_spacing_count; ++i) spacings[i] = ceqn_table::get_default_spacing(i);
      for (int32_t r = 0; r < k_gap_rows; ++r) {
        for (int32_t c = 0; c < k_gap_columns; ++c) gaps[r][c] = ceqn_table::get_default_gap(r, c);
      }
    }
  } built_in;
  for (int32_t i = 0; i < k_style_count; ++i) styles[i] = built_in.styles[i];
  std::copy(std::begin(built_in.sizes), std::end(built_in.sizes), sizes);
  std::copy(std::begin(built_in.spacings), std::end(built_in.spacings), spacings);
  for (int32_t i = 0; i < k_font_name_count; ++i) font_names[i] = built_in.font_names[i];
  std::copy(&built_in.gaps[0][0], &built_in.gaps[0][0] + k_gap_rows * k_gap_columns, &gap_table[0][0]);
  background_color = 0;
  sum_variant = 2;
  integral_variant = 1;
  left_arrowhead = ceqn_table::get_default_left_arrowhead();
  right_arrowhead = ceqn_table::get_default_right_arrowhead();
}

void ceqn::apply_settings(const ceqn_document_settings& s) {
  for (int32_t i = 0; i < k_style_count; ++i) styles[i] = s.styles[i];
  std::copy(std::begin(s.sizes), std::end(s.sizes), sizes);
  std::copy(std::begin(s.spacings), std::end(s.spacings), spacings);
  for (int32_t i = 0; i < k_font_name_count; ++i) {
    // The name, then the variable-font letter of its slot put in place.
    const mystring& name = s.font_names[i];
    font_names[i] = name;
    const std::string_view text(text_of(name), name.length());
    // The index is found in the source name but used on the copy, which has the same text. It
    // points at the final F of "VariableF": slot 13 gives 'A' + 13 - 12, so "VariableF" becomes
    // "VariableB".
    if (const int32_t at = variable_font_letter_at(text, i); at >= 0) {
      font_names[i].set_char(static_cast<uint32_t>(at), static_cast<char>('A' + i % 16 - 12));
    }
  }
  set_sum_variant(s.sum_variant);
  set_integral_variant(s.integral_variant);
  background_color = s.background_color;
  left_arrowhead = s.left_arrowhead;
  right_arrowhead = s.right_arrowhead;
  // The last of these 132 cells, [11][10], holds the option bits, so this copy replaces them too
  // and can change how get_size reads levels 8 and 9.
  std::copy(&s.gaps[0][0], &s.gaps[0][0] + k_gap_rows * k_gap_columns, &gap_table[0][0]);
}

std::string ceqn::set_variable_font_letter(std::string_view name, int32_t slot) {
  std::string out(name);
  const int32_t at = variable_font_letter_at(name, slot);
  if (at >= 0) out[static_cast<size_t>(at)] = static_cast<char>('A' + slot % 16 - 12);
  return out;
}

// With the integral-sizes bit clear, level 8 gives sizes[3]; with it set, sizes[8]. Level 11 or -1
// gives sizes[0] either way.
const cunit& ceqn::get_size(int32_t level) const {
  if (!(get_option_bits() & option_integral_sizes)) {
    if (level == 8) return sizes[3];
    if (level == 9) return sizes[4];
  }
  return sizes[in_range(level, k_size_count) ? level : 0];
}

// An index outside the table yields entry 0 itself, so writing through the returned reference then
// changes the full size. The other non-const getters below work alike on their own tables.
cunit& ceqn::get_size_entry(int32_t index) { return sizes[in_range(index, k_size_count) ? index : 0]; }
const cunit& ceqn::get_size_entry(int32_t index) const {
  return sizes[in_range(index, k_size_count) ? index : 0];
}

cunit& ceqn::get_spacing(int32_t index) {
  return spacings[in_range(index, k_spacing_count) ? index : 0];
}
const cunit& ceqn::get_spacing(int32_t index) const {
  return spacings[in_range(index, k_spacing_count) ? index : 0];
}

ceqn_style& ceqn::get_style(int32_t index) { return styles[in_range(index, k_style_count) ? index : 0]; }
const ceqn_style& ceqn::get_style(int32_t index) const {
  return styles[in_range(index, k_style_count) ? index : 0];
}

mystring& ceqn::get_font_name(int32_t index) {
  return font_names[in_range(index, k_font_name_count) ? index : 0];
}
const mystring& ceqn::get_font_name(int32_t index) const {
  return font_names[in_range(index, k_font_name_count) ? index : 0];
}

float ceqn::get_full_size() const {
  constexpr float fallback = 12.0f;  // points
  const cunit& full = sizes[0];
  // A percent full size has no base of its own: take it against 12 pt.
  const float pts = full.unit == cunit::percent ? full.convert(cunit::points, 0.0f)
                                                : full.to_points_at(0.0f);
  // Written as "above 0" so that zero, negative and NaN results all take the fallback;
  // scale_by_size divides by this value.
  return pts > 0.0f ? pts : fallback;
}

bool ceqn::set_sum_variant(int32_t v) {
  if (v < 1 || v > ceqn_table::sum_variant_count) return false;
  sum_variant = v;
  return true;
}

bool ceqn::set_integral_variant(int32_t v) {
  if (v < 1 || v > 3) return false;
  integral_variant = v;
  return true;
}

// Variants count from 1 and table rows from 0. The integral rows lie in groups of three: plain 0
// to 2, k_oint_symbol 3 to 5, k_xint_symbol 6 to 8. Integral variant 2 therefore reads row 1, 4 or
// 7, and sum variant 2 reads row 1.
const ceqn_symbol& ceqn::get_variant_symbol(int32_t symbol_id) const {
  switch (symbol_id) {
    case k_sum_symbol:
      return ceqn_table::get_sum_variant(sum_variant - 1);
    case k_int_symbol:
      return ceqn_table::get_integral_variant(integral_variant - 1);
    case k_oint_symbol:
      return ceqn_table::get_integral_variant(integral_variant + 2);
    case k_xint_symbol:
      return ceqn_table::get_integral_variant(integral_variant + 5);
    default:
      return ceqn_table::get_symbol(symbol_id);
  }
}

// The base is passed on to the conversion, and zoom is applied after it: a length of 12 points at
// zoom 150 gives 18 device units.
float ceqn::unit_to_device(const cunit& length, float base) const {
  return length.convert(cunit::points, base) * static_cast<float>(zoom) / 100.0f;
}

// With a full size of 12, a value of 10 at size 6 becomes 5. Zoom plays no part, so the result
// stays in the unit of the value.
float ceqn::scale_by_size(float size, float value) const { return value * size / get_full_size(); }
