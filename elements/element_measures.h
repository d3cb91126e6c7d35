#pragma once
// Font-size measures shared by the character-level elements. All lengths are
// device units (points x zoom / 100).
#include <cstdint>

class ceq;
class ceqn;

struct element_measures {
  float size_pt = 0;       // font size of the level, points
  float dev = 0;           // the same in device units
  float displacement = 0;  // bare value of spacing 98 (baseline displacement, percent)
  int32_t ascent = 0;      // trunc(dev x (100 - displacement) / 100): the part above the baseline
  int32_t descent = 0;     // trunc(dev x displacement / 100): the part below it
  float one_point = 0;     // 1 pt in device units

  // Measures at the size of `level` (percent sizes taken against the full size).
  static element_measures at_level(const ceqn& doc, int32_t level);
  // Measures at the size of the level of the node's parent (level 0 without a parent).
  static element_measures of_parent(const ceqn& doc, const ceq* node);
  // Spacing parameter `index` in device units at this size, rounded.
  int32_t spacing_device(const ceqn& doc, int32_t index) const;
  // Axis offset: ascent - (ascent + descent) / 2, the height of the font's middle.
  int32_t axis() const { return ascent - (ascent + descent) / 2; }
};

// Fills the node's font record from the document (face name, face flags, the
// node's font size when above 0) and measures `code` at the document's zoom.
void measure_node_glyph(const ceqn& doc, ceq* node, uint16_t code);
