#pragma once
// Descent strut (node kind 19, token "\MSD"): no width, the descent part of
// the parent's font size below the baseline.
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceqn_do_result;

class celem_mathstrut_descent final : public ceqn_element {
 public:
  static const celem_mathstrut_descent instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node();
  // Puts the strut at the caret with undo.
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  celem_mathstrut_descent() = default;
};
