#pragma once
// The vertical bars beside a fence template's content: one, two or three
// bars of the node's value in thickness (device units, set by the fence
// layout to the same rule thickness the box is sized with), 1 point apart
// for the double and triple bar. Their height follows
// the fence alignment mode of the template (its cinfo_align).
#include <cstdint>

#include "glyphs/cvariable.h"

class cvariable_vertical_bar : public cvariable {
 public:
  // Sizes the bar to the laid-out content box of its fence template (the
  // glyph's parent): box (0, 0, width, height) with the height and baseline of
  // the fence mode (never below 2 points in modes 0 to 4; mode 5 keeps the
  // height the box had), extent = box; in modes 2 and 4 also the content's
  // baseline. The value is not changed. Nothing without glyph, parent or
  // content.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* content) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  int32_t bars() const { return bars_; }

 protected:
  constexpr cvariable_vertical_bar(int32_t subtype, int32_t bars)
      : cvariable(subtype, false), bars_(bars) {}
  ~cvariable_vertical_bar() = default;

 private:
  int32_t bars_;  // 1, 2 or 3
};
