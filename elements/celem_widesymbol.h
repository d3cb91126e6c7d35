#pragma once
// Wide symbol (node kind 9, token "\VS"): one symbol of the table (the
// subtype) drawn once.
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_widesymbol final : public ceqn_element {
 public:
  static const celem_widesymbol instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node(int32_t symbol_id);

 private:
  celem_widesymbol() = default;
};
