#pragma once
// Stretchy integral sign (subtype 1): a row of `value` signs (1 for one
// integral, 2 for a double one ...) that grows with the integrand, one size
// variant of "\xint" where one fits, else a column of pieces. The design
// follows the document's integral setting ("\INT"). Its sizing and its
// native text serve the contour and arrowed kinds too, which derive from it
// and differ only in drawing. Lengths in device units.
#include <cstdint>

#include "core/base/myrect.h"
#include "glyphs/cvariable.h"

class cvariable_integral : public cvariable {
 public:
  static const cvariable_integral instance;
  // Signs a node may hold: counts read from text are kept within 1..4.
  static constexpr int32_t max_count = 4;

  // New glyph node (kind 7, subtype 1, value = count) with a new cinfo_stretch.
  static ceq* make_node(int32_t count);

  // Sizes the sign to the integrand box: the box height is twice the larger
  // half of the content about its centre, less one, and at least TeX's
  // displayed integral, 20/9 of the size; sets
  // the box, extent, baseline (on the axis), the cinfo_stretch choice and the
  // measured font record that draw reads. A multi-line integrand also gets
  // its baseline on the axis. Nothing when glyph, parent or content is missing.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* content) const;

  // "(" subtype "," count ")". Reading needs the count argument (else the text
  // is malformed); a count that is no number reads as 1.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  // The node's signs, whole glyphs or pieces, one advance apart.
  static void draw_signs(vq::platform::dc& dc, ceqn_editor& doc, ceq* node);
  // Rectangle of the ring of the contour kinds: (count - 1) advances + the
  // integral advance wide, the integral advance high, centred on the box.
  static myrect ring_rect(const ceqn& doc, const ceq* node);
  // The node's count within 1..max_count.
  static int32_t count_of(const ceq* node);

 protected:
  explicit cvariable_integral(int32_t subtype) : cvariable(subtype, true) {}
  ~cvariable_integral() = default;

 private:
  ceq* make() const override { return make_glyph(own_subtype(), 1, true); }
};
