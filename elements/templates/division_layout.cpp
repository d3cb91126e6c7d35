/*
 * Computes the measures that division layouts share. Most functions only read the document and the
 * nodes; set_lead also overwrites the node's own font record, and align_right moves a box.
 */
#include "elements/templates/division_layout.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "elements/templates/ctempl.h"

namespace division_layout {

namespace {

// The script font groups start 16 and 32 slots after the full-size group.
int32_t group_offset(int32_t level) {
  switch (level) {
    case 1: return 16;
    case 2:
    case 10: return 32;
    default: return 0;
  }
}

int32_t line_baseline(ceq* box, ceq* line) {
  // When the line is the box itself, the general formula would count the same top twice. Otherwise
  // the line lies inside the box and both tops are needed: box top 10, line top 30 and baseline 8
  // give 48.
  if (line == box) return box->box.top + box->baseline;
  return box->box.top + line->box.top + line->baseline;
}

}  // namespace

int32_t set_lead(ceqn& doc, ceq* node, bool script_groups, int32_t face_flags) {
  const ceqn_symbol& sym = ceqn_table::get_symbol(k_lead_symbol);
  const int32_t slot = sym.font_slot + (script_groups ? group_offset(node->level) : 0);
  mychar& lead = node->font;
  lead.face = doc.get_font_name(slot);
  lead.face_flags = face_flags;
  lead.code = sym.code;
  lead.set_size(doc.get_node_font_size(node), false);
  // Face, code and size must be set before this call, since the ink width returned below depends
  // on them.
  lead.measure(static_cast<float>(doc.zoom));
  return lead.ink.width();
}

int32_t rule_thickness(const ceqn& doc, const ceq* node, const ceq* glyph) {
  float th = ctempl::dev(doc, 7, ctempl::point_size(doc, node));
  // Spacing 99 is a percentage added to the thickness: 10 turns 2.0 into 2.2 before rounding.
  if (ctempl::is_bold(doc, glyph)) th *= 1.0f + ctempl::number(doc, 99) / 100.0f;
  return ctempl::at_least_one(th);
}

int32_t displaced_ascent(const ceqn& doc, const ceq* node) {
  const float em = ctempl::one_point(doc) * ctempl::point_size(doc, node);
  return static_cast<int32_t>(em * (100.0f - ctempl::number(doc, 98)) / 100.0f);
}

int32_t one_point(const ceqn& doc) { return static_cast<int32_t>(ctempl::one_point(doc)); }

int32_t first_line_baseline(ceq* box) { return line_baseline(box, ctempl::first_line(box)); }

int32_t last_line_baseline(ceq* box) { return line_baseline(box, ctempl::last_line(box)); }

void align_right(ceq* a, ceq* b) {
  const int32_t wa = a->box.width();
  const int32_t wb = b->box.width();
  if (wa < wb)
    ctempl::move(a, wb - wa, 0);
  else
    ctempl::move(b, wa - wb, 0);
}

}  // namespace division_layout
