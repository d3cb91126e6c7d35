#pragma once
// Access point to the static default tables: symbols, sum and integral
// variants, function names, script weights, default styles, sizes, spacings,
// font sets, gap table, character spacing classes, glyph font slots, radical
// constants and arrowheads. Documents share one instance by reference count
// (ceqn); the functions themselves read constant data and never fail: an
// index out of range answers a defined fallback row.

#include <cstdint>
#include <string_view>

#include "core/model/ceqn_function.h"
#include "core/model/ceqn_glyph.h"
#include "core/model/ceqn_script_weight.h"
#include "core/model/ceqn_style.h"
#include "core/model/cunit.h"
#include "core/tables/ceqn_symbol.h"

class ceqn_table {
 public:
  ceqn_table() = default;
  virtual ~ceqn_table() = default;
  ceqn_table(const ceqn_table&) = delete;
  ceqn_table& operator=(const ceqn_table&) = delete;

  // Row of a symbol id; ids outside 0..715 give the fallback "\unknown" (716).
  static const ceqn_symbol& get_symbol(int32_t id);
  // Id of a symbol name ("\alpha"), or -1.
  static int32_t find_symbol(std::string_view name);
  // Sum variants 0..5 and integral variants 0..8 (three groups of three:
  // "\int", "\oint", "\xint"); an index outside gives the default row
  // (sum 1, integral 0, 3 or 6 of its group where known, else 0).
  static const ceqn_symbol& get_sum_variant(int32_t index);
  static const ceqn_symbol& get_integral_variant(int32_t index);
  static constexpr int32_t sum_variant_count = 6;
  static constexpr int32_t integral_variant_count = 9;
  // The font set's one glyph for two or three integral signs, plain or
  // contour, in integral design 0..2 (another design reads as 0); null for
  // any other count.
  static const ceqn_symbol* get_multiple_integral(int32_t design, bool contour, int32_t count);

  static const ceqn_function& get_function(int32_t index);  // 0..48, else row 0
  // The name of get_function(index), straight from the constant table.
  static std::string_view function_name(int32_t index);
  // True when some function name begins with the two bytes (every name has
  // at least two).
  static bool function_name_starts(uint8_t first, uint8_t second);
  static constexpr int32_t function_count = 49;
  // Index of the first function name starting with the byte; 0 when none does.
  static int32_t get_function_first_index(uint8_t byte);
  static int32_t function_max_length();  // 10

  // Superscript (1) and subscript (2) weights; codes outside 0..255 read row 0.
  static const ceqn_script_weight& get_script_weight1(int32_t code);
  static const ceqn_script_weight& get_script_weight2(int32_t code);

  static cunit get_default_size(int32_t index);        // outside 0..10: row 0
  static ceqn_style get_default_style(int32_t index);  // outside 0..32: row 0
  static cunit get_default_spacing(int32_t index);     // outside 0..144: unit 0, value 0
  static const char* get_default_font_name(int32_t index);      // set 0; "" outside 0..47
  static const char* get_font_set_name(int32_t set, int32_t index);  // "" outside
  static int32_t get_default_gap(int32_t row, int32_t column);  // 0 outside 12 x 11
  static int32_t get_char_spacing_class(int32_t code);          // 0 outside 0..255
  static int32_t get_glyph_font_slot(int32_t subtype);          // 9 outside 0..70
  static float get_root_constant(int32_t index);                // 0 outside 0..4

  static const ceqn_glyph& get_default_left_arrowhead();
  static const ceqn_glyph& get_default_right_arrowhead();
  static constexpr int32_t preset_arrowhead_count = 11;
  // Presets 0..10 (index outside gives the default arrowhead).
  static const ceqn_glyph& get_preset_left_arrowhead(int32_t index);
  static const ceqn_glyph& get_preset_right_arrowhead(int32_t index);
  static const char* get_preset_arrowhead_label(int32_t index);
};
