#pragma once
// Full-size slot (template subtype 58): one box without decoration.
#include "elements/templates/ctempl_single.h"

class ctempl_slot_full final : public ctempl_single {
 public:
  static const ctempl_slot_full instance;

  // One box (subtype 0, level 0); null when memory runs out.
  static ceq* make_node();

 private:
  ctempl_slot_full();
};
