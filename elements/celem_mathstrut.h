#pragma once
// Math strut (node kind 11, tokens "\MS" and "|"): no width, the full height
// of the parent's font (ascent and descent parts).
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceqn_do_result;

class celem_mathstrut final : public ceqn_element {
 public:
  static const celem_mathstrut instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node();
  // Puts the strut at the caret with undo.
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  celem_mathstrut() = default;
};
