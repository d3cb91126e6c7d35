/*
 * Maps glyph codes to the functions that create and stretch the decorations around a base. One
 * table decides whether a template may use a code and how its glyph is made; searched again by the
 * glyph's subtype, it also picks the stretcher for brace-like shapes. Rules have no stretcher in
 * the table and are sized through a separate switch, because they take an explicit length and
 * thickness instead of a base.
 */
#include "elements/templates/deco_glyphs.h"

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_overbrace.h"
#include "glyphs/cvariable_overbracket.h"
#include "glyphs/cvariable_overhat.h"
#include "glyphs/cvariable_overparen.h"
#include "glyphs/cvariable_overtilde.h"
#include "glyphs/cvariable_underbrace.h"
#include "glyphs/cvariable_underbracket.h"
#include "glyphs/cvariable_underparen.h"

namespace {

struct deco_glyph_row {
  int32_t code;
  ceq* (*make)();
  const cvariable_hbrace* brace;  // null for the rules
  uint8_t uses;                   // deco_use bits
};

// A brace, bracket or parenthesis serves both the plain and the labelled template on its side, so
// it carries two bits; tilde and hat carry deco_over alone.
constexpr uint8_t k_over = deco_over | deco_upper_brace;
constexpr uint8_t k_under = deco_under | deco_lower_brace;

// clang-format off
constexpr deco_glyph_row k_rows[] = {
    {15, &cvariable_overbrace::make_node,              &cvariable_overbrace::instance,    k_over},      // overbrace
    {16, &cvariable_underbrace::make_node,             &cvariable_underbrace::instance,   k_under},     // underbrace
    {17, &cvariable_overbracket::make_node,            &cvariable_overbracket::instance,  k_over},      // overbracket
    {18, &cvariable_underbracket::make_node,           &cvariable_underbracket::instance, k_under},     // underbracket
    {19, &cvariable_overparen::make_node,              &cvariable_overparen::instance,    k_over},      // overparen
    {20, &cvariable_underparen::make_node,             &cvariable_underparen::instance,   k_under},     // underparen
    {23, &cvariable_horizontal_line::make_node,        nullptr,                           deco_over | deco_under},  // bar
    {25, &cvariable_horizontal_double_line::make_node, nullptr,                           deco_over | deco_under},  // double bar
    {41, &cvariable_overtilde::make_node,              &cvariable_overtilde::instance,    deco_over},   // tilde
    {42, &cvariable_overhat::make_node,                &cvariable_overhat::instance,      deco_over},   // hat
};
// clang-format on

const deco_glyph_row* find_row(int32_t code, deco_use use) {
  // Codes are unique in the table, so the first match settles the result. Code 41 with
  // deco_upper_brace finds uses 1, and 1 & 4 is 0, so the answer is null.
  for (const deco_glyph_row& row : k_rows)
    if (row.code == code) return (row.uses & use) ? &row : nullptr;
  return nullptr;
}

}  // namespace

ceq* make_deco_glyph(int32_t code, deco_use use) {
  const deco_glyph_row* row = find_row(code, use);
  return row ? row->make() : nullptr;
}

bool stretch_deco_to_base(ceqn& doc, ceq* glyph, ceq* base, deco_use use) {
  const deco_glyph_row* row = glyph ? find_row(glyph->subtype, use) : nullptr;
  // False leaves the glyph's size untouched: the glyph is null, its subtype is not accepted for
  // this use, or it is a rule.
  if (!row || !row->brace) return false;
  row->brace->stretch_to(doc, glyph, base);
  return true;
}

bool stretch_deco_rule(ceqn& doc, ceq* glyph, int32_t length, int32_t thickness) {
  if (!glyph) return false;
  // The switch tests the alias rather than the raw subtype, so every subtype that maps to 23 or 25
  // is stretched as well.
  switch (variable_alias_of(glyph->subtype)) {
    case 23: cvariable_horizontal_line::instance.stretch_to(doc, glyph, length, thickness); return true;
    case 25: cvariable_horizontal_double_line::instance.stretch_to(doc, glyph, length, thickness); return true;
    default: return false;
  }
}
