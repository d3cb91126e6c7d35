#pragma once
// Fixture of the operator and integral template tests: the fake font back-end
// (every glyph a box, ascent 750 and descent 250 thousandths: 9 and 3 units at
// 12 pt), a document at 100 % zoom, children of fixed shapes, and reading and
// writing of native content.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/myrect.h"
#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "editor/ceqn_editor.h"
#include "platform/fonts/fake_font_engine.h"

namespace shapes {

// A rectangle that prints and compares (left, top, right, bottom).
struct R {
  int32_t l = 0, t = 0, r = 0, b = 0;
  static R of(const ceq* n) { return {n->box.left, n->box.top, n->box.right, n->box.bottom}; }
  bool operator==(const R&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const R& r) {
  return os << "(" << r.l << ", " << r.t << ", " << r.r << ", " << r.b << ")";
}

// The i-th child (0-based) of n; null past the end.
inline ceq* nth(ceq* n, int i) {
  ceq* c = n->child;
  while (c && i-- > 0) c = c->next;
  return c;
}

// A factory taking a glyph code, a code, and whether it makes a node then.
struct accept_case {
  ceq* (*make)(int32_t);
  int32_t code;
  bool made;
};

// Each factory makes its node, ending with the glyph of the code, or refuses
// the code; either way no node is left behind.
void expect_factories_accept(std::span<const accept_case> cases);

// Where a limits template (a sign of one kind, operand box 0, lower limit
// box 1, upper limit box 2) put its pieces once laid out, device units.
struct limit_layout {
  R operand, sign, lower, upper, box;
  int32_t baseline = 0;
};
void expect_limit_layout(ceq* templ, int32_t sign_kind, const limit_layout& want);

class TemplateShapeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Box glyph of `code` in thousandths of an em; then install_fonts().
  void glyph(uint16_t code, int32_t advance, int32_t left, int32_t right, int32_t bottom, int32_t top);
  void install_fonts();

  // The children of t, first to last.
  static std::vector<ceq*> kids(ceq* t);

  // Spacing parameter k in points.
  void set_spacing(int32_t k, float points);
  // A laid-out child: box (0, 0, w, h), baseline, ink rows ink_top..ink_bottom
  // across the whole width.
  static void shape(ceq* child, int32_t w, int32_t h, int32_t baseline, int32_t ink_top,
                    int32_t ink_bottom);
  // The template as the only child of a level-0 box (so it has a parent).
  static ceq_ptr in_box(ceq* templ);
  // Calls the template's own layout (children keep the shapes given).
  void lay_out(ceq* templ);
  // Replaces `box` by a multi-line box of two lines of `w` x `h` (baselines
  // `baseline`), stacked without a gap; its own baseline is the second line's.
  static ceq* make_multibox_limit(ceq* box, int32_t w, int32_t h, int32_t baseline);

  // Reads one content row; null when the reader refuses the text.
  ceq_ptr read_content(std::string_view content);
  // The native text of a box's children.
  std::string write_children(ceq* box);

  ceqn_editor doc;
  vq::platform::fake_face face;
};

}  // namespace shapes
