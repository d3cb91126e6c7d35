#pragma once
// Shared pieces of the advance rules of a row (celem_box): the quantities of
// one pair, spacing classes of characters and templates, the function-name
// rule and kerning into neighbouring templates. Device units throughout.
#include <cstdint>

class ceq;
class ceqn;

namespace box_pairs {

// Quantities of one pair, at the size of the level of the left element's row.
struct pair_ctx {
  const ceqn& doc;
  ceq* left;
  ceq* right;
  float s;     // size of the row's level, points
  float full;  // full size, points
  float dev;   // s in device units
  bool scaled;  // row level neither 0 nor 3: gap widths scale by s / full
  int16_t p;   // prime_after_gap, rounded
};

pair_ctx make_ctx(const ceqn& doc, ceq* left, ceq* right);

// nearest() of a spacing parameter at the pair's size.
int32_t spacing_at(const pair_ctx& c, int32_t index);
// Width of a space type at the pair's size, scaled and rounded once; with
// `twice` it is rounded before the scaling as well.
int32_t gap_width(const pair_ctx& c, int32_t space_type, bool twice = false);

bool is_char(const ceq* n);  // character of variant 0, 2, 3 or 5
bool is_plain(const ceq* n);
bool is_symbol(const ceq* n);
bool is_wide(const ceq* n);  // variant 3, or 5 (beyond the code page)
bool is_template(const ceq* n);
bool is_script_level(int32_t level);

// A character's class from its tables (explicit class ignored): plain by
// code, symbol by its row, wide 0.
int32_t table_class(const ceq* n);
// Explicit class when flag 0x8 is set, else the table class.
int32_t own_class(const ceq* n);
// First in its row with class 3: shows 2 (a unary sign).
int32_t first_in_row_unary(const ceq* n, int32_t cls);

bool has_function_style(const ceq* n);
// Two letters in the function style where one built-in name ends and the
// next begins: their names differ, or the same name stands twice.
bool starts_function_name(const ceq* left, const ceq* right);
// A script template after its base (subtypes 15 to 17) whose base is a
// letter of a function name ("log" with its base 2).
bool carried_by_function_name(const ceq* script);
bool has_accents(const ceq* n);
bool has_accent_at(const ceq* n, int32_t slot);

// Function-name rule for one tested element: with function style (and not
// inside a script with option 8 on at `level`), the gap becomes the wider of
// itself and cell (11, 0) looked up at `f_level`.
int32_t function_rule(const pair_ctx& c, int32_t gap, const ceq* tested, int32_t level,
                      int32_t f_level);
bool script_exception(const ceqn& doc, int32_t level);

// Kerning into a neighbouring template.
bool right_qualifies(const ceqn& doc, const ceq* templ);
bool left_qualifies(const ceqn& doc, const ceq* templ);
// Inner element of the template's first box on the side facing the
// neighbour, null when there is no kerning into it; `skip_marks` skips
// align marks, phantoms and struts (the left side takes the last child
// whatever its kind unless asked to skip).
ceq* inner_first(ceq* templ);
ceq* inner_last(ceq* templ, bool skip_marks);
// Horizontal offset of an inner element inside its template.
int32_t offset_in(const ceq* inner, const ceq* templ);

// The template rules (celem_box_template_pairs.cpp).
int32_t char_before_template(const pair_ctx& c);
int32_t template_before_char(const pair_ctx& c);
int32_t template_pair(const pair_ctx& c);

}  // namespace box_pairs
