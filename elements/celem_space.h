#pragma once
// Explicit space (node kind 16, token "\SP(" type ")"): room of one of the
// 40 space types of the document's space-width table, sitting on the
// baseline. Type 0 is the one-point marker space; types 30..39 are the
// negative and fixed thin spaces.
#include <cstdint>

#include "core/model/ceqn_element.h"

class ceqn_do_result;

class celem_space final : public ceqn_element {
 public:
  static const celem_space instance;
  static constexpr int32_t max_type = 39;

  void layout(ceqn& doc, ceq* node) const override;
  // A type outside 0..39 makes no node.
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node(int32_t type);
  // Puts a space of the type (0..39) at the caret with undo.
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t type);
  static bool is_negative_type(int32_t type) { return type >= 30 && type <= 39; }

 private:
  celem_space() = default;
};
