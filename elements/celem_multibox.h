#pragma once
// Multi-line box (node kind 2, token "\M"): one line box per line, stacked
// top to bottom and aligned by the box's `align` mode (0 left, 1 centre,
// 2 right, 3/4 at the first relation, 5 at ".", 6 at ","; then the
// alignment marks line up column by column).
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_multibox : public ceqn_element {
 public:
  static const celem_multibox instance;

  // A new kind-2 node with a cinfo_multibox holding the two values, no lines.
  static ceq* make_node(int32_t align, int32_t align_value);

  void layout(ceqn& doc, ceq* node) const override;
  void set_size_level(ceq* node, int32_t level) const override;
  // After "\M": [attributes] "(" align "," align_value ")" "{" "\B" lines "}".
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  // The rules under lines flagged 0x100000 (as wide as the line) or 0x200000
  // (as wide as the box), after the lines are drawn.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;
};
