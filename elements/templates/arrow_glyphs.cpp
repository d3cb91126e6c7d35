/*
 * Keeps one table that ties a glyph code to the functions that make and stretch it, its direction
 * and the templates that may use it. The public functions all look the code up there, so a new
 * arrow is added as a row. For an existing glyph the code is its subtype. Making and stretching
 * are allowed separately, by two masks tested against the caller's arrow_use bit.
 */
#include "elements/templates/arrow_glyphs.h"

#include "core/model/ceq.h"
#include "glyphs/cvariable_left_harpoon_down.h"
#include "glyphs/cvariable_left_harpoon_up.h"
#include "glyphs/cvariable_leftarrow.h"
#include "glyphs/cvariable_leftrightarrow.h"
#include "glyphs/cvariable_lright_lleft_arrows.h"
#include "glyphs/cvariable_lright_lleft_harpoons.h"
#include "glyphs/cvariable_lright_sleft_arrows.h"
#include "glyphs/cvariable_lright_sleft_harpoons.h"
#include "glyphs/cvariable_right_harpoon_down.h"
#include "glyphs/cvariable_right_harpoon_up.h"
#include "glyphs/cvariable_rightarrow.h"
#include "glyphs/cvariable_sright_lleft_arrows.h"
#include "glyphs/cvariable_sright_lleft_harpoons.h"

namespace {

using stretch_fn = void (*)(ceqn&, ceq*, int32_t);

// stretched_by can be wider than made_by. Code 51 has made_by 1 and stretched_by 1 | 4 = 5, so for
// arrow_boxed it is not made but is stretched, and for arrow_boxed2 (8) it is neither.
struct arrow_glyph_row {
  int32_t code;
  ceq* (*make)();
  stretch_fn stretch;
  arrow_direction direction;
  uint8_t made_by;       // arrow_use bits of the templates that make it
  uint8_t stretched_by;  // ... that stretch it
};

// Wraps the member call on the class's shared instance in a plain function, so that one pointer
// type fits every row.
template <class C>
void stretch_arrow(ceqn& doc, ceq* glyph, int32_t length) {
  C::instance.stretch_to(doc, glyph, length);
}

// Bit sets: k_vector is 1 | 2 = 3, k_long is 4 | 8 = 12 and k_all is 15, which passes the test for
// each arrow_use.
constexpr uint8_t k_vector = arrow_over | arrow_under;
constexpr uint8_t k_long = arrow_boxed | arrow_boxed2;
constexpr uint8_t k_all = k_vector | k_long;
using D = arrow_direction;

// clang-format off
constexpr arrow_glyph_row k_rows[] = {
    {29, &cvariable_leftarrow::make_node,            &stretch_arrow<cvariable_leftarrow>,            D::left,  k_all,  k_all},   // left arrow
    {30, &cvariable_rightarrow::make_node,           &stretch_arrow<cvariable_rightarrow>,           D::right, k_all,  k_all},   // right arrow
    {31, &cvariable_leftrightarrow::make_node,       &stretch_arrow<cvariable_leftrightarrow>,       D::both,  k_all,  k_all},   // double-headed arrow
    {45, &cvariable_sright_lleft_arrows::make_node,  &stretch_arrow<cvariable_sright_lleft_arrows>,  D::none,  k_long, k_long},  // short right over long left
    {46, &cvariable_lright_sleft_arrows::make_node,  &stretch_arrow<cvariable_lright_sleft_arrows>,  D::none,  k_long, k_long},  // long right over short left
    {47, &cvariable_lright_lleft_arrows::make_node,  &stretch_arrow<cvariable_lright_lleft_arrows>,  D::none,  k_long, k_long},  // right over left
    {48, &cvariable_sright_lleft_harpoons::make_node, &stretch_arrow<cvariable_sright_lleft_harpoons>, D::none, k_long, k_long},  // harpoons, short right
    {49, &cvariable_lright_sleft_harpoons::make_node, &stretch_arrow<cvariable_lright_sleft_harpoons>, D::none, k_long, k_long},  // harpoons, short left
    {50, &cvariable_lright_lleft_harpoons::make_node, &stretch_arrow<cvariable_lright_lleft_harpoons>, D::none, k_long, k_long},  // harpoons
    {51, &cvariable_left_harpoon_up::make_node,      &stretch_arrow<cvariable_left_harpoon_up>,      D::left,  arrow_over,  arrow_over | arrow_boxed},   // left harpoon up
    {52, &cvariable_left_harpoon_down::make_node,    &stretch_arrow<cvariable_left_harpoon_down>,    D::left,  arrow_under, arrow_under | arrow_boxed},  // left harpoon down
    {53, &cvariable_right_harpoon_up::make_node,     &stretch_arrow<cvariable_right_harpoon_up>,     D::right, arrow_over,  arrow_over | arrow_boxed},   // right harpoon up
    {54, &cvariable_right_harpoon_down::make_node,   &stretch_arrow<cvariable_right_harpoon_down>,   D::right, arrow_under, arrow_under | arrow_boxed},  // right harpoon down
};
// clang-format on

const arrow_glyph_row* find_row(int32_t code) {
  // Codes are unique in the table; a second row for the same code would never be reached.
  for (const arrow_glyph_row& row : k_rows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

ceq* make_arrow_glyph(int32_t code, arrow_use use) {
  const arrow_glyph_row* row = find_row(code);
  // An unknown code and one refused to this template both give null, so the caller cannot tell
  // them apart.
  return row && (row->made_by & use) ? row->make() : nullptr;
}

bool stretch_arrow_glyph(ceqn& doc, ceq* glyph, int32_t length, arrow_use use) {
  // A null glyph is handled like an unknown code.
  const arrow_glyph_row* row = glyph ? find_row(glyph->subtype) : nullptr;
  if (!row || !(row->stretched_by & use)) return false;
  row->stretch(doc, glyph, length);
  return true;
}

arrow_direction arrow_direction_of(int32_t code) {
  const arrow_glyph_row* row = find_row(code);
  // An unknown code gives the same answer as codes 45 to 50, and place_vector_arrow then makes no
  // shift for the head.
  return row ? row->direction : arrow_direction::none;
}
