#pragma once
// Fixture of the frame, fraction, radical, division, box and slot template
// tests: the fake font back-end (every glyph a box; ascent 750 and descent
// 250 thousandths, 9 and 3 units at 12 pt), a document at 100 % zoom and
// 12 pt, children of fixed shapes, and native reading and writing.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "editor/ceqn_editor.h"
#include "platform/fonts/fake_font_engine.h"

namespace tframe {

// A rectangle that prints and compares (left, top, right, bottom).
struct Rect {
  int32_t l = 0, t = 0, r = 0, b = 0;
  static Rect of(const myrect& m) { return {m.left, m.top, m.right, m.bottom}; }
  static Rect box(const ceq* n) { return of(n->box); }
  bool operator==(const Rect&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ")";
}

class TemplFrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Spacing parameter k as points, or as a plain number.
  void spacing_pt(int32_t k, float points);
  void spacing_number(int32_t k, float value);
  // A laid-out child: box (0, 0, w, h), the baseline, ink rows ink_top to
  // ink_bottom across the whole width.
  static void shape(ceq* child, int32_t w, int32_t h, int32_t baseline, int32_t ink_top,
                    int32_t ink_bottom);
  // The template as the only child of a level-0 box (so it has a parent).
  static ceq_ptr in_box(ceq* templ);
  // The template's own layout (the children keep their shapes).
  void lay_out(ceq* templ);
  // i-th child.
  static ceq* kid(ceq* node, int32_t i);

  // One content row read from native text; null when refused.
  ceq_ptr read_content(std::string_view content);
  // Native text of a box's children.
  std::string write_children(ceq* box);
  // Reads `content` as the row of a box, then writes the row back.
  std::string round_trip(std::string_view content);

  ceqn_editor doc;
  vq::platform::fake_face face;
  int64_t live_at_start = 0;
};

}  // namespace tframe
