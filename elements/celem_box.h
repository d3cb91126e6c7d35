#pragma once
// Box element (node kind 1): one horizontal row of elements (a template slot,
// a line of a multi-line box, a matrix cell, an accent's or phantom's
// content). Places its children left to right with the spacing-class gaps of
// the document's gap table, function-name spacing, script and prime kerning
// and kerning into neighbouring templates; sizes empty slots; reads, writes
// and draws boxes. Lengths are device units (points x zoom / 100).
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceq;
class ceqn;
class mystring;

class celem_box final : public ceqn_element {
 public:
  static const celem_box instance;

  // A box with children: layout_row; without: layout_empty. Null: nothing.
  void layout(ceqn& doc, ceq* node) const override;
  // Resets the box and its children to the level (templates and phantom
  // contents through their own passes) and re-applies the automatic styles.
  void set_size_level(ceq* node, int32_t level) const override;
  // "\B", the attribute block, "{", the line spacings, the children, "}".
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  // An empty box: its background and, with "Show Empty Slots" on, a grey frame.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc,
            ceq* node) const override;

  // A new box of the subtype (0 slot, 1 and 2 script slots, 4 operator slot)
  // at the level, with a fresh cinfo_box; null when memory runs out.
  static ceq* make_node(int32_t subtype, int32_t level);
  // Reads a box after its "\B" token; throws vq_error 2 on malformed text
  // (the half-built box is deleted first).
  static ceq* read_box(ceqn_import_mgr& reader, int32_t subtype, int32_t level);
  // Fills the node's box with its background colour (id 2 and above, when
  // the document's colour table has it).
  static void fill_background(vq::platform::dc& dc, const void* unused, const ceqn& doc,
                              const ceq* node);
  // Draws an empty box: background, then the grey frame when `show_frame`
  // is set and the nesting-level display is off.
  static void draw_empty(vq::platform::dc& dc, const ceqn& doc, const ceq* node, bool show_frame);

  // Distance from the left of the node's box to the left of the next
  // laid-out sibling's box (vphantoms, align marks and vertical struts
  // advance 0 and are skipped as neighbours).
  static int32_t advance(const ceqn* doc, ceq* node);
  // Vphantoms, alignment marks and ascent and descent struts advance nothing
  // and are passed over when the node before them looks for its partner.
  static bool is_spacer(const ceq* node);
  // The advance of `left` before the given right neighbour (may be null).
  static int32_t pair_advance(const ceqn* doc, ceq* left, ceq* right);

  static void layout_row(ceqn& doc, ceq* box);
  static void layout_empty(ceqn& doc, ceq* box);

 private:
  celem_box() = default;
};
