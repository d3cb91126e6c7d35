#pragma once
// Templates of one box and no decoration: the equation wrapper and the two
// slots. The template's font record is measured for its neighbours; the box
// stays at the template's origin and gives the baseline.
#include "elements/templates/ctempl.h"

class ctempl_single : public ctempl {
 public:
  void layout(ceqn& doc, ceq* node) const override;

 protected:
  constexpr explicit ctempl_single(const ctempl_desc& desc) : ctempl(desc) {}
  ~ctempl_single() = default;
};
