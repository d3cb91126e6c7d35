#pragma once
// Alignment mark (node kind 14, token "&"): a zero-width item that splits a
// line into columns lined up across the lines of its multi-line box.
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceqn_do_result;

class celem_align : public ceqn_element {
 public:
  static const celem_align instance;

  // A new kind-14 node at the level; throws 1 when memory is exhausted.
  static ceq* make_node(int32_t level = 0);
  // Puts a mark at the caret with undo; refused next to another mark.
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

  // box (0, 0, 0, z/50), extent (-z/100, 0, z/100, z/50), baseline z/50,
  // z the zoom in percent (device units, integer divisions).
  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  // A grey triangle at the foot of the mark, on the screen only.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;
};
