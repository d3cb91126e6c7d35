#pragma once
// Vertical phantom (node kind 12, token "\VP"): takes the height of its content
// box without drawing it. The content box hangs in the phantom's
// cinfo_phantom; the layout driver lays it out.
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_vphantom final : public ceqn_element {
 public:
  static const celem_vphantom instance;

  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // A phantom with an empty cinfo_phantom (no content yet).
  static ceq* make_node();

 private:
  celem_vphantom() = default;
};
