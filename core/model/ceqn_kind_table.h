#pragma once
// Lookup of the behaviour singletons: by node kind, by template subtype
// (`template_table`, 64 entries) and by glyph subtype (`variable_table`,
// 71 entries). A kind whose class is not built yet has an empty (null)
// entry; every accessor checks its index and answers null outside the table,
// so callers test the result before dispatching.

#include <array>
#include <cstdint>
#include <span>

#include "core/model/ceq.h"
#include "core/model/ceqn_element.h"

inline constexpr int32_t k_template_count = 64;
inline constexpr int32_t k_variable_count = 71;
inline constexpr int32_t k_unknown_glyph_subtype = 70;  // `cvariable_unknown`, the placeholder
inline constexpr int32_t k_node_kind_count = 21;        // kinds 1..21


// One registered behaviour class: the table index it fills and its singleton.
struct ceqn_kind_row {
  int32_t index;
  const ceqn_element* element;
};

// Entry of the subtype (null when out of range or not built).
const ceqn_element* get_template_element(int32_t subtype);
const ceqn_element* get_variable_element(int32_t subtype);
// Element class of a kind other than 4 and 7 (null otherwise, or not built).
const ceqn_element* get_kind_element(int32_t kind);
// Behaviour for a node of this kind and subtype: its kind's class, or the
// table entry of the subtype for templates and glyphs; a glyph subtype
// outside 0..70 reaches the placeholder entry 70.
const ceqn_element* get_element_for(int32_t kind, int32_t subtype);
// Behaviour of a node: its kind's class, or the table entry of its subtype for
// templates and glyphs. A glyph subtype outside 0..70 reaches the placeholder
// entry 70. Null for a null node, an unknown kind or a class not built yet.
const ceqn_element* get_node_element(const ceq* node);

// Class names of the table entries (for diagnostics and tests).
const char* template_class_name(int32_t subtype);  // "" when out of range
const char* variable_class_name(int32_t subtype);
const char* kind_class_name(int32_t kind);

// Spacing classes of the template classes by subtype (left, right); the
// template classes answer slots 0 and 1 from here. (0, 0) when out of range.
int32_t template_left_spacing_class(int32_t subtype);
int32_t template_right_spacing_class(int32_t subtype);

// Glyph subtypes that behave exactly as another one (60, 61 as 25; 69 as 63);
// the subtype itself otherwise.
int32_t variable_alias_of(int32_t subtype);

// The tables as built from registration rows (rows outside the table are
// ignored; the glyph aliases copy their originals).
using template_table_t = std::array<const ceqn_element*, k_template_count>;
using variable_table_t = std::array<const ceqn_element*, k_variable_count>;
using kind_table_t = std::array<const ceqn_element*, k_node_kind_count + 1>;
template_table_t make_template_table(std::span<const ceqn_kind_row> rows);
variable_table_t make_variable_table(std::span<const ceqn_kind_row> rows);
kind_table_t make_kind_table(std::span<const ceqn_kind_row> rows);
