#pragma once
// Horizontal phantom (node kind 13, token "\HP"): takes the width of its content
// box without drawing it. The content box hangs in the phantom's
// cinfo_phantom; the layout driver lays it out.
#include <cstdint>

#include "core/model/ceqn_element.h"

class celem_hphantom final : public ceqn_element {
 public:
  static const celem_hphantom instance;

  ceq* read_element(ceqn_import_mgr& reader, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // A phantom with an empty cinfo_phantom (no content yet).
  static ceq* make_node();

 private:
  celem_hphantom() = default;
};
