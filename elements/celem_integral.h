#pragma once
// Integral sign (node kind 10, token "\I"): the document's "\INT" variant of
// "\int" drawn `limits` times, or the font set's one double or triple sign;
// subtype 1 adds a ring over the signs, 2 and 3 an arrowed ring (clockwise,
// counter-clockwise).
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

  // What a node shows: `count` glyphs of `code` one advance apart in the
  // integral's face. Two or three plain or contour signs are the font set's
  // own double or triple sign, one glyph that holds its ring too; any other
  // sign is the document's "\int" variant drawn once per sign.
  struct signs {
    uint16_t code = 0;
    int32_t count = 1;
    bool one_glyph = false;
  };
  static signs signs_of(const ceqn& doc, const ceq* node);

 private:
  celem_integral() = default;
};
