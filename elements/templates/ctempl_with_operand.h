#pragma once
// Shared base of the operator and integral templates that carry an operand
// box (subtypes 30 to 39): children operand box, then zero, one or two limit
// boxes, then the sign (a large-operator or integral element, or a stretchy
// glyph) last. The template's baseline is the operand's.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_with_operand : public ctempl {
 public:
  // Boxes as the frame does; an operator or integral element takes the
  // operator level of `level`, a stretchy glyph `level` itself.
  void set_size_level(ceq* node, int32_t level) const override;

  // A new template: operand (box 0, level 0), the lower limit (box 1, level
  // 1) when `limits` >= 1, the upper limit (box 2, level 1) when `limits` is
  // 2, then `sign` at level 3; a cinfo_align whose code is the setting
  // "lopalign", read now. Null (and `sign` deleted) when anything is missing.
  static ceq* make(int32_t subtype, int32_t limits, ceq* sign);

  // Measures the template font, centres the operand when asked, and puts
  // the operand's and the sign's baselines on one line.
  static void begin(ceqn& doc, ceq* node, ceq* operand, ceq* sign);

 protected:
  explicit ctempl_with_operand(const ctempl_desc& desc) : ctempl(desc) {}
  ~ctempl_with_operand() = default;
};
