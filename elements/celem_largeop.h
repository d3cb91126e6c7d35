#pragma once
// Large operator (node kind 8, token "\L"): one symbol of the table drawn
// `limits` times side by side (the sum follows the document's "\SUM" variant).
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_largeop final : public ceqn_element {
 public:
  static const celem_largeop instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node(int32_t symbol_id, int32_t count);
  // Draws `code` `count` times one advance apart, on the node's baseline
  // (box bottom + the lower ink end), in the node's colour; the first ink
  // starts `inset` right of the box's left.
  static void draw_signs(vq::platform::dc& dc, ceqn_editor& doc, const ceq* node, uint16_t code,
                         int32_t count, int32_t inset = 0);

 private:
  celem_largeop() = default;
};
