/*
 * Answers look-ups in the constant default tables, checking each index first and putting a fixed
 * row or value in place of one that is out of range. Symbol codes, name views and the first-byte
 * and letter-pair indexes of function names are worked out at compile time. Arrowheads and
 * ceqn_function objects are built on first use, in function-local statics, and only read
 * afterwards. References and pointers handed out lead to this static data, so callers must not
 * free them; sizes, styles and spacings are returned by value.
 */
#include "core/model/ceqn_table.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/tables/default_tables.h"
#include "core/tables/symbol_codes.h"
#include "core/tables/symbol_rows.h"

namespace {

// The join below reads the row table and the code table with one index, so a symbol row added or
// dropped without its count must stop the build.
static_assert(std::size(k_symbol_rows) == k_symbol_count);

// Symbol rows joined with their codes from the font set's code table.
constexpr std::array<ceqn_symbol, k_symbol_count> k_symbols = [] {
  std::array<ceqn_symbol, k_symbol_count> out{};
  for (int32_t i = 0; i < k_symbol_count; ++i) {
    const symbol_row& r = k_symbol_rows[i];
    uint16_t code = k_generated_symbol_codes[i].code;
    // A negative font slot in the code table means the fallback symbol has no glyph there; it then
    // gets a visible character code instead.
    if (i == k_unknown_symbol && k_generated_symbol_codes[i].font_slot < 0) code = 63;  // "?"
    // Only the code comes from the generated table; the font slot is the row's own.
    out[i] = ceqn_symbol{r.id, r.font_slot, r.spacing_class, code, r.name};
  }
  return out;
}();

// clang-format off
constexpr ceqn_symbol k_sum_variants[6] = {
    {450, 9, ordinary, 33, "\\sum"},
    {450, 9, ordinary, 47, "\\sum"},
    {450, 9, ordinary, 124, "\\sum"},
    {450, 9, ordinary, 123, "\\sum"},
    {450, 4, ordinary, 82, "\\sum"},
    // The Greek faces hold Sigma at 82 ("R"); 83 is their Tau, never a sum sign.
    {450, 2, ordinary, 82, "\\sum"},
};

// Index = 3 x sign + design: index 4 is sign 1, design 1, the "\oint" with code 120.
constexpr ceqn_symbol k_integral_variants[9] = {
    {228, 9, ordinary, 35, "\\int"},
    {228, 9, ordinary, 119, "\\int"},
    {228, 9, ordinary, 121, "\\int"},
    {346, 9, ordinary, 36, "\\oint"},
    {346, 9, ordinary, 120, "\\oint"},
    {346, 9, ordinary, 122, "\\oint"},
    {529, 15, ordinary, 33, "\\xint"},
    {529, 15, ordinary, 43, "\\xint"},
    {529, 15, ordinary, 53, "\\xint"},
};

// The one-glyph double and triple signs of integral designs 2 and 3 (design 1
// shows the symbol rows themselves): "\iint", "\iiint", "\oiint", "\oiiint".
constexpr ceqn_symbol k_multiple_integrals[2][4] = {
    {{224, 9, ordinary, 109, "\\iint"}, {223, 9, ordinary, 110, "\\iiint"},
     {345, 9, ordinary, 111, "\\oiint"}, {344, 9, ordinary, 112, "\\oiiint"}},
    {{224, 9, ordinary, 113, "\\iint"}, {223, 9, ordinary, 114, "\\iiint"},
     {345, 9, ordinary, 115, "\\oiint"}, {344, 9, ordinary, 116, "\\oiiint"}},
};
// Same column order as k_multiple_integrals (plain double, plain triple, contour double, contour
// triple), because get_multiple_integral uses one column number for both tables.
constexpr int32_t k_multiple_integral_ids[4] = {224, 223, 345, 344};
// clang-format on

// First function index per byte: where a name's first byte differs from the
// previous name's.
constexpr std::array<int32_t, 256> k_function_first = [] {
  // Bytes that start no name keep 0, which is also the true answer for the first byte of row 0.
  // Names sharing a first byte must stand together in k_function_rows: a second run of the same
  // byte would overwrite the start of the first.
  std::array<int32_t, 256> t{};
  for (int32_t i = 0; i < 49; ++i) {
    const auto b = static_cast<unsigned char>(k_function_rows[i].name[0]);
    if (i == 0 || b != static_cast<unsigned char>(k_function_rows[i - 1].name[0])) t[b] = i;
  }
  return t;
}();

constexpr int32_t k_function_max_length = [] {
  int32_t m = 0;
  for (const function_row& f : k_function_rows) {
    int32_t n = 0;
    while (f.name[n]) ++n;
    m = std::max(m, n);
  }
  return m;
}();

// The upper bound is exclusive, and the signed test also catches negative indices before they
// reach an array.
bool in_range(int32_t i, int32_t n) { return i >= 0 && i < n; }

ceqn_glyph glyph_from(const glyph_row& r) {
  ceqn_glyph g;
  mypoint pts[5];
  // All five points are copied whatever point_count says, so rows with fewer points still need
  // five entries.
  for (int i = 0; i < 5; ++i) pts[i] = mypoint(r.points[i].x, r.points[i].y);
  g.set(r.point_count, r.scale, r.length, r.height, pts, 5);
  return g;
}

struct arrowheads {
  ceqn_glyph left, right;
  std::array<ceqn_glyph, 11> preset_left, preset_right;
};

// Right arrowheads are not stored anywhere: each is the mirror image of its left one, so an edit
// to a left row changes both sides.
const arrowheads& shapes() {
  static const arrowheads a = [] {
    arrowheads s;
    s.left = glyph_from(k_default_left_arrowhead);
    s.right = s.left.mirrored();
    for (int i = 0; i < 11; ++i) {
      s.preset_left[i] = glyph_from(k_preset_left_arrowheads[i]);
      s.preset_right[i] = s.preset_left[i].mirrored();
    }
    return s;
  }();
  return a;
}

// Entry i is made from row i of k_function_rows, which keeps get_function and function_name in
// step for the same index.
const std::array<ceqn_function, 49>& functions() {
  static const std::array<ceqn_function, 49> f = [] {
    std::array<ceqn_function, 49> t;
    for (int i = 0; i < 49; ++i) t[i] = ceqn_function(k_function_rows[i].name, k_function_rows[i].side_scripts);
    return t;
  }();
  return f;
}

}  // namespace

const ceqn_symbol& ceqn_table::get_symbol(int32_t id) {
  // The bound is the fallback's own index, not the table size: the fallback id takes the second
  // branch and still lands on its own row.
  return k_symbols[in_range(id, k_unknown_symbol) ? id : k_unknown_symbol];
}

int32_t ceqn_table::find_symbol(std::string_view name) {
  const auto* begin = k_symbols.data();
  // Only the first k_sorted_symbol_count rows are in ascending byte order of name; binary search
  // must stop there, and the unsorted rest is scanned one by one below.
  const auto* sorted_end = begin + k_sorted_symbol_count;
  const auto* it = std::lower_bound(begin, sorted_end, name, [](const ceqn_symbol& s, std::string_view n) {
    return std::string_view(s.name) < n;
  });
  // lower_bound gives the first row not less than the name, which may be a different symbol or the
  // end of the sorted part, so both are tested.
  if (it != sorted_end && name == it->name) return it->id;
  for (int32_t i = k_sorted_symbol_count; i < k_symbol_count; ++i) {
    if (name == k_symbols[i].name) return i;
  }
  return -1;
}

const ceqn_symbol& ceqn_table::get_sum_variant(int32_t index) {
  return k_sum_variants[in_range(index, sum_variant_count) ? index : 1];
}

const ceqn_symbol& ceqn_table::get_integral_variant(int32_t index) {
  return k_integral_variants[in_range(index, integral_variant_count) ? index : 0];
}

const ceqn_symbol* ceqn_table::get_multiple_integral(int32_t design, bool contour, int32_t count) {
  if (count != 2 && count != 3) return nullptr;
  // A contour triple gives 2 + 1 = column 3: design 2 then answers "\oiiint" with code 116, while
  // design 0 answers the ordinary row of symbol 344.
  const int32_t column = (contour ? 2 : 0) + (count - 2);
  if (design == 1 || design == 2) return &k_multiple_integrals[design - 1][column];
  return &get_symbol(k_multiple_integral_ids[column]);
}

const ceqn_function& ceqn_table::get_function(int32_t index) {
  return functions()[in_range(index, function_count) ? index : 0];
}

std::string_view ceqn_table::function_name(int32_t index) {
  // Kept apart from functions(), so asking for a name neither builds the ceqn_function objects nor
  // measures the string at run time.
  static constexpr auto k_names = [] {
    std::array<std::string_view, function_count> names{};
    for (int32_t i = 0; i < function_count; ++i) names[i] = k_function_rows[i].name;
    return names;
  }();
  return k_names[in_range(index, function_count) ? index : 0];
}

// Guards the pair table in function_name_starts: a first byte below 128 fits its 128 entries, and
// a second byte from 'A' to 'z' gives a shift of 0 to 57, within 64 bits.
static_assert([] {
  for (const function_row& f : k_function_rows) {
    const auto a = static_cast<unsigned char>(f.name[0]), b = static_cast<unsigned char>(f.name[1]);
    if (a == 0 || a >= 128 || b < 'A' || b > 'z') return false;
  }
  return true;
}(), "function names: two ASCII letters at least");

// One 64-bit mask per first byte holds the second bytes that follow it: for 's' and 'i' the test
// reads bit 105 - 65 = 40 of entry 115. It rules out most text cheaply, but a true answer says
// nothing about the rest of the name.
bool ceqn_table::function_name_starts(uint8_t first, uint8_t second) {
  // Second bytes by first byte; names are ASCII letters, 'A' (65) to 'z' (122).
  static constexpr auto k_pairs = [] {
    std::array<uint64_t, 128> t{};
    for (const function_row& f : k_function_rows) {
      const auto a = static_cast<unsigned char>(f.name[0]), b = static_cast<unsigned char>(f.name[1]);
      t[a & 127] |= uint64_t{1} << (b - 'A');
    }
    return t;
  }();
  // Must come before the look-up: other bytes would index past the table or shift by an invalid
  // amount.
  if (first >= 128 || second < 'A' || second > 'z') return false;
  return (k_pairs[first] >> (second - 'A')) & 1;
}

// A byte cannot exceed the 256 entries, so no range check is needed. Since 0 may also mean "none",
// compare the name found there before relying on it.
int32_t ceqn_table::get_function_first_index(uint8_t byte) { return k_function_first[byte]; }

int32_t ceqn_table::function_max_length() { return k_function_max_length; }

const ceqn_script_weight& ceqn_table::get_script_weight1(int32_t code) {
  return k_superscript_weights[in_range(code, 256) ? code : 0];
}

const ceqn_script_weight& ceqn_table::get_script_weight2(int32_t code) {
  return k_subscript_weights[in_range(code, 256) ? code : 0];
}

cunit ceqn_table::get_default_size(int32_t index) {
  const unit_row& r = k_default_sizes[in_range(index, 11) ? index : 0];
  return cunit(r.unit, r.value);
}

ceqn_style ceqn_table::get_default_style(int32_t index) {
  const style_row& r = k_default_styles[in_range(index, 33) ? index : 0];
  return ceqn_style(r.name, r.face);
}

cunit ceqn_table::get_default_spacing(int32_t index) {
  // Unlike sizes and styles, a bad index here does not fall back to row 0, which would pass off a
  // real spacing as the answer.
  if (!in_range(index, 145)) return cunit(cunit::none, 0.0f);
  return cunit(k_default_spacings[index].unit, k_default_spacings[index].value);
}

const char* ceqn_table::get_default_font_name(int32_t index) { return get_font_set_name(0, index); }

const char* ceqn_table::get_font_set_name(int32_t set, int32_t index) {
  if (!in_range(set, 4) || !in_range(index, 48)) return "";
  // The 48 names of a set lie in three groups of 16: index 35 is group 2, entry 3.
  return k_font_sets[set][index / 16][index % 16];
}

int32_t ceqn_table::get_default_gap(int32_t row, int32_t column) {
  return in_range(row, 12) && in_range(column, 11) ? k_default_gap_table[row][column] : 0;
}

int32_t ceqn_table::get_char_spacing_class(int32_t code) {
  return in_range(code, 256) ? k_char_spacing_classes[code] : ordinary;
}

int32_t ceqn_table::get_glyph_font_slot(int32_t subtype) {
  return in_range(subtype, 71) ? k_glyph_font_slots[subtype] : 9;
}

float ceqn_table::get_root_constant(int32_t index) {
  return in_range(index, 5) ? k_root_constants[index] : 0.0f;
}

const ceqn_glyph& ceqn_table::get_default_left_arrowhead() { return shapes().left; }
const ceqn_glyph& ceqn_table::get_default_right_arrowhead() { return shapes().right; }

const ceqn_glyph& ceqn_table::get_preset_left_arrowhead(int32_t index) {
  return in_range(index, preset_arrowhead_count) ? shapes().preset_left[index] : shapes().left;
}

const ceqn_glyph& ceqn_table::get_preset_right_arrowhead(int32_t index) {
  return in_range(index, preset_arrowhead_count) ? shapes().preset_right[index] : shapes().right;
}

// A bad index gives an empty string, not null, so the result can be used as text without a test.
const char* ceqn_table::get_preset_arrowhead_label(int32_t index) {
  return in_range(index, preset_arrowhead_count) ? k_preset_arrowhead_labels[index] : "";
}
