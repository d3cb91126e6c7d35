/*
 * Turns a level's font size into the device-unit lengths that layout works with, and measures
 * single glyphs. The size is resolved in points first, then scaled to device units, and the split
 * into ascent and descent follows from that. Glyph measuring fills the node's own font record.
 */
#include "elements/element_measures.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"

namespace {
constexpr int32_t k_unit_points = 2;
}

element_measures element_measures::at_level(const ceqn& doc, int32_t level) {
  element_measures m;
  m.size_pt = doc.get_size(level).convert(k_unit_points, doc.get_full_size());
  m.dev = doc.to_device(m.size_pt);
  m.displacement = doc.get_spacing(baseline_displacement).value;
  // Ascent and descent are truncated separately, so their sum can fall short of dev: 12 units with
  // displacement 22 give 9 and 2.
  m.ascent = static_cast<int32_t>(m.dev * (100.0f - m.displacement) / 100.0f);
  m.descent = static_cast<int32_t>(m.dev * m.displacement / 100.0f);
  m.one_point = doc.to_device(1.0f);
  return m;
}

element_measures element_measures::of_parent(const ceqn& doc, const ceq* node) {
  const ceq* parent = node ? node->parent : nullptr;
  return at_level(doc, parent ? parent->get_size_level() : 0);
}

int32_t element_measures::spacing_device(const ceqn& doc, int32_t index) const {
  return round_to_int(doc.unit_to_device(doc.get_spacing(index), size_pt));
}

void measure_node_glyph(const ceqn& doc, ceq* node, uint16_t code) {
  mychar& f = node->font;
  f.face_flags = doc.get_node_face_flags(node);
  f.set_size(doc.get_node_font_size(node), false);
  f.code = code;
  doc.get_node_font_name(node, f.face);
  f.measure(static_cast<float>(doc.zoom));
}
