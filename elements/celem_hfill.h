#pragma once
// Horizontal fill (node kind 17, token "\HF"): a zero-width marker as high
// as zoom / 50 device units.
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_hfill final : public ceqn_element {
 public:
  static const celem_hfill instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node();

 private:
  celem_hfill() = default;
};
