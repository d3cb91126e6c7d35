/*
 * Maps numeric fence codes to glyph classes through one constant table, so that creating, testing
 * and sizing agree on which codes exist. Creation looks up the code and calls the row's factory;
 * sizing starts from an existing node, derives the code from its subtype and calls the row's
 * sizing function. A lookup without a match is an ordinary result, and each caller answers it in
 * its own way: a fallback glyph, null or false. The table is read-only, and nothing is remembered
 * between calls.
 */
#include "elements/templates/fence_glyphs.h"

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "glyphs/cvariable_langle.h"
#include "glyphs/cvariable_lbbracket.h"
#include "glyphs/cvariable_lbrace.h"
#include "glyphs/cvariable_lbracket.h"
#include "glyphs/cvariable_lceil.h"
#include "glyphs/cvariable_lfloor.h"
#include "glyphs/cvariable_llcorner.h"
#include "glyphs/cvariable_lopenbracket.h"
#include "glyphs/cvariable_lparen.h"
#include "glyphs/cvariable_lrcorner.h"
#include "glyphs/cvariable_rangle.h"
#include "glyphs/cvariable_rbbracket.h"
#include "glyphs/cvariable_rbrace.h"
#include "glyphs/cvariable_rbracket.h"
#include "glyphs/cvariable_rceil.h"
#include "glyphs/cvariable_rfloor.h"
#include "glyphs/cvariable_ropenbracket.h"
#include "glyphs/cvariable_rparen.h"
#include "glyphs/cvariable_ulcorner.h"
#include "glyphs/cvariable_ullcorner.h"
#include "glyphs/cvariable_ulrcorner.h"
#include "glyphs/cvariable_unknown.h"
#include "glyphs/cvariable_urcorner.h"
#include "glyphs/cvariable_vertical_double_line.h"
#include "glyphs/cvariable_vertical_line.h"
#include "glyphs/cvariable_vertical_triple_line.h"

namespace {

using make_fn = ceq* (*)();
using stretch_fn = void (*)(ceqn&, ceq*, ceq*);

struct fence_glyph_row {
  int32_t code;
  make_fn make;
  stretch_fn stretch;
  // Lets make_mid_bar_glyph refuse fences that are not bars. is_fence_bar_code spells out the same
  // three codes, so a change to the bars has to be made in both places.
  bool bar;
};

// Wraps the call on the class's shared instance in a plain function, whose address fits stretch_fn
// and can therefore stand in a table row.
template <class C>
void stretch_fence(ceqn& doc, ceq* glyph, ceq* content) {
  C::instance.stretch_to(doc, glyph, content);
}

// clang-format off
constexpr fence_glyph_row k_rows[] = {
    {3,  &cvariable_lparen::make_node,       &stretch_fence<cvariable_lparen>,       false},  // (
    {4,  &cvariable_rparen::make_node,       &stretch_fence<cvariable_rparen>,       false},  // )
    {5,  &cvariable_lbracket::make_node,     &stretch_fence<cvariable_lbracket>,     false},  // [
    {6,  &cvariable_rbracket::make_node,     &stretch_fence<cvariable_rbracket>,     false},  // ]
    {7,  &cvariable_lbrace::make_node,       &stretch_fence<cvariable_lbrace>,       false},  // {
    {8,  &cvariable_rbrace::make_node,       &stretch_fence<cvariable_rbrace>,       false},  // }
    {9,  &cvariable_langle::make_node,       &stretch_fence<cvariable_langle>,       false},  // left angle
    {10, &cvariable_rangle::make_node,       &stretch_fence<cvariable_rangle>,       false},  // right angle
    {11, &cvariable_lfloor::make_node,       &stretch_fence<cvariable_lfloor>,       false},  // left floor
    {12, &cvariable_rfloor::make_node,       &stretch_fence<cvariable_rfloor>,       false},  // right floor
    {13, &cvariable_lceil::make_node,        &stretch_fence<cvariable_lceil>,        false},  // left ceiling
    {14, &cvariable_rceil::make_node,        &stretch_fence<cvariable_rceil>,        false},  // right ceiling
    {22, &cvariable_vertical_line::make_node,        &stretch_fence<cvariable_vertical_line>,        true},  // |
    {24, &cvariable_vertical_double_line::make_node, &stretch_fence<cvariable_vertical_double_line>, true},  // ||
    {33, &cvariable_lbbracket::make_node,    &stretch_fence<cvariable_lbbracket>,    false},  // [[
    {34, &cvariable_rbbracket::make_node,    &stretch_fence<cvariable_rbbracket>,    false},  // ]]
    {39, &cvariable_lopenbracket::make_node, &stretch_fence<cvariable_lopenbracket>, false},  // open [
    {40, &cvariable_ropenbracket::make_node, &stretch_fence<cvariable_ropenbracket>, false},  // open ]
    {57, &cvariable_vertical_triple_line::make_node, &stretch_fence<cvariable_vertical_triple_line>, true},  // |||
    {63, &cvariable_ulcorner::make_node,     &stretch_fence<cvariable_ulcorner>,     false},  // upper-left corner
    {64, &cvariable_urcorner::make_node,     &stretch_fence<cvariable_urcorner>,     false},  // upper-right corner
    {65, &cvariable_llcorner::make_node,     &stretch_fence<cvariable_llcorner>,     false},  // lower-left corner
    {66, &cvariable_lrcorner::make_node,     &stretch_fence<cvariable_lrcorner>,     false},  // lower-right corner
    {67, &cvariable_ullcorner::make_node,    &stretch_fence<cvariable_ullcorner>,    false},  // upper corners
    {68, &cvariable_ulrcorner::make_node,    &stretch_fence<cvariable_ulrcorner>,    false},  // both right corners
};
// clang-format on

const fence_glyph_row* find_row(int32_t code) {
  // The codes have gaps (14 is followed by 22), so they cannot index the array directly. The
  // returned row lives as long as the program.
  for (const fence_glyph_row& row : k_rows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

ceq* make_fence_glyph(int32_t code) {
  const fence_glyph_row* row = find_row(code);
  // Code 3 runs the cvariable_lparen factory; code 15 has no row and gets the unknown glyph, so a
  // null result never means a bad code.
  return row ? row->make() : cvariable_unknown::make_node();
}

ceq* make_mid_bar_glyph(int32_t code) {
  const fence_glyph_row* row = find_row(code);
  // Code 3 has a row but is no bar, and code 15 has no row to read the flag from; both end as
  // null.
  return row && row->bar ? row->make() : nullptr;
}

bool is_fence_glyph_code(int32_t code) { return find_row(code) != nullptr; }

bool is_fence_bar_code(int32_t code) { return code == 22 || code == 24 || code == 57; }

// Clearing has to come before the class's sizing, which would otherwise lose its result. The
// lookup goes through variable_alias_of, so the alias decides the row, not the raw subtype.
void stretch_fence_glyph(ceqn& doc, ceq* glyph, ceq* content) {
  if (!glyph) return;
  // What the sizing leaves unset (a mode only a damaged file holds, a glyph
  // of another family) is that of a new glyph, not of the last layout.
  glyph->box.set(0, 0, 0, 0);
  // layout_fence compares this baseline with the content's straight after sizing, so a leftover
  // value would shift the glyph or the content.
  glyph->baseline = 0;
  if (const fence_glyph_row* row = find_row(variable_alias_of(glyph->subtype)))
    row->stretch(doc, glyph, content);
  else
    cvariable_unknown::instance.stretch_to(doc, glyph, content);
}
