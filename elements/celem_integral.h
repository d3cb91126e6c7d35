#pragma once
// Integral sign (node kind 10, token "\I"): the document's "\INT" variant of
// "\int" drawn `limits` times; subtype 1 adds a ring over the signs, 2 and 3
// an arrowed ring (clockwise, counter-clockwise).
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_integral final : public ceqn_element {
 public:
  static const celem_integral instance;

  void layout(ceqn& doc, ceq* node) const override;
  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  static ceq* make_node(int32_t integral_kind, int32_t count);

 private:
  celem_integral() = default;
};
