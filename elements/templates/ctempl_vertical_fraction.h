#pragma once
// Vertical fraction (template subtype 6): numerator over a rule over the
// denominator. The children keep the denominator first and the numerator
// second; the rule is a single, double, triple or invisible line glyph.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_vertical_fraction final : public ctempl {
 public:
  static const ctempl_vertical_fraction instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Boxes of subtype 0 at level 0 and the rule of `rule_code`: 25 double,
  // 58 triple, 59 invisible, any other a single line. Null when memory runs
  // out.
  static ceq* make_node(int32_t rule_code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t rule_code);
  // The stacking shared with the script-size fraction: the rule as long as
  // the wider part plus both overhangs, the numerator's baseline the
  // numerator height above the rule, the denominator the denominator depth
  // below it, each part at least the minimum gap from the rule.
  static void layout_stack(ceqn& doc, ceq* node);
  // The rule glyph of a code, unsized.
  static ceq* make_rule(int32_t rule_code);

 private:
  ctempl_vertical_fraction();
};
