#pragma once
// Horizontal strut (node kind 20, token "\MSH(" code ")"): an empty box whose
// extent is as wide as the parent's font size (codes 3..5) or half of it
// (6..8); the character after it takes at least that width, its ink centred
// (3), left (4) or right (5).
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceqn_do_result;

class celem_mathstrut_h final : public ceqn_element {
 public:
  static const celem_mathstrut_h instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node(int32_t code);
  // Puts the strut (code 3..5) at the caret with undo.
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  celem_mathstrut_h() = default;
};
