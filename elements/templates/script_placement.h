#pragma once
// Vertical placement of the script boxes of the six script templates
// against their base, a sibling in the same row (the template does not hold
// it). Positions are device units in the template's own frame (y down); the
// base's box, baseline and extent are used as they stand.
#include <cstdint>

class ceq;
class ceqn;

class script_placement {
 public:
  // Which scripts a class holds, and on which side of its base it stands.
  enum class slots : uint8_t { sub, sup, both };

  script_placement(ceqn& doc, ceq* node, bool left_side);

  // Lays out a single-script template (subtypes 16, 17, 19, 20).
  void layout_single(slots which);
  // Lays out a two-script template (subtypes 15 and 18).
  void layout_pair();

  // The base of a script template: walking away from the template's side
  // over struts, marks, tabs, spaces, fills and other script templates, the
  // first other node; null when there is none.
  static ceq* find_base(ceq* node, bool left_side);

 private:
  enum class rule : uint8_t { character, tmpl, forced, edge, centre, shift };

  // The rule of this template's mode and base (mode 0 picks by the base).
  rule rule_of() const;
  // Offset that moves script box s to its place, below or above the base.
  int32_t offset(rule r, const ceq* s, bool below) const;
  int32_t character_offset(const ceq* s, bool below) const;
  void clamp_bottom(ceq* s) const;
  void clamp_top(ceq* s) const;
  void clamp_middle(ceq* s, bool below) const;
  // Moves every script up so that the first one given starts at 0 and sets
  // the template's box, extent and baseline.
  void finish(ceq* top_script, bool normalise);
  void no_base_single(ceq* s, bool below);
  void lay_out_base_first();
  void kern_pair(ceq* p, ceq* q);

  int32_t mid(ceq* n) const;

  ceqn& doc_;
  ceq* node_;
  ceq* base_;
  bool left_;
  int32_t mode_ = 0;
  int32_t value_ = 0;
  float size_pt_ = 0;  // size of the template's level
  int32_t raise_ = 0;  // superscript_height, cut
  int32_t drop_ = 0;   // subscript_depth, cut
  float pt1_ = 0;      // one point
  float font_ = 0;     // the level's size in device units
};
