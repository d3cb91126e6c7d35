#pragma once
// The horizontal rules: bars of fractions and of the over and under
// templates. One, two or three bars of the node's value in thickness (device
// units), 1 point apart for the double and triple rule; the transparent rule
// takes the room of a single rule and draws nothing.
#include <cstdint>

#include "glyphs/cvariable.h"

class cvariable_horizontal_rule : public cvariable {
 public:
  // Box (0, 0, length, height), extent = box, value = thickness, baseline in
  // the middle of the lowest bar (single), of the lower bar (double) or of the
  // middle bar (triple). A negative length gives width 0 and a negative
  // thickness counts as 0. Nothing unless the node is a glyph of this class's
  // subtype or of one of its aliases (60 and 61 of the double rule).
  void stretch_to(ceqn& doc, ceq* glyph, int32_t length, int32_t thickness) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  int32_t bars() const { return bars_; }

 protected:
  constexpr cvariable_horizontal_rule(int32_t subtype, int32_t bars, bool drawn)
      : cvariable(subtype, false), bars_(bars), drawn_(drawn) {}
  ~cvariable_horizontal_rule() = default;

 private:
  int32_t bars_;  // 1, 2 or 3
  bool drawn_;
};
