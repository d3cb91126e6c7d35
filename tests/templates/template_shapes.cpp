/*
 * Gives limit and script template tests small node trees with hand-set boxes, runs one template's
 * layout on them and checks where the pieces landed. A test wraps its template with in_box, fixes
 * the children's geometry with shape, then calls lay_out. The font service works from a copy of
 * `face`, so a changed glyph counts only once install_fonts has run again.
 */
#include "tests/templates/template_shapes.h"

#include <memory>
#include <vector>

#include "core/base/mystring.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cunit.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/metafile_state.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "platform/fonts/font_service.h"
#include "tests/support/fake_services.h"
#include "tests/support/native_rows.h"

namespace shapes {

void expect_factories_accept(std::span<const accept_case> cases) {
  // Each node is owned by a ceq_ptr that ends with its loop pass, so the count must be back at
  // this value after the loop.
  const int64_t live = ceq::live_count();
  for (const accept_case& c : cases) {
    ceq_ptr t(c.make(c.code));
    EXPECT_EQ(t != nullptr, c.made) << c.code;
    if (t) EXPECT_EQ(last_sibling(t->child)->subtype, c.code);
  }
  EXPECT_EQ(ceq::live_count(), live);
}

void expect_limit_layout(ceq* templ, int32_t sign_kind, const limit_layout& want) {
  for (ceq* k = templ->child; k; k = k->next) {
    // The kind is tested first because a sign's subtype may equal a box number. Of the boxes, 0 is
    // the operand, 1 the lower limit, and any other subtype is compared with the upper one.
    if (k->kind == sign_kind)
      EXPECT_EQ(R::of(k), want.sign);
    else if (k->subtype == 0)
      EXPECT_EQ(R::of(k), want.operand);
    else
      EXPECT_EQ(R::of(k), k->subtype == 1 ? want.lower : want.upper) << "box " << k->subtype;
  }
  EXPECT_EQ(R::of(templ), want.box);
  EXPECT_EQ(templ->baseline, want.baseline);
}

std::vector<ceq*> TemplateShapeTest::kids(ceq* t) {
  std::vector<ceq*> v;
  for (ceq* c = t->child; c; c = c->next) v.push_back(c);
  return v;
}

void TemplateShapeTest::SetUp() {
  reset_user_settings();
  reset_metafile_state();
  // Must be set before install_fonts, which copies it.
  face = vq::test::box_face();  // ascent 9 units, descent 3 at 12 pt
  install_fonts();
  doc.zoom = 100;
}

void TemplateShapeTest::TearDown() {
  vq::platform::set_font_service_for_tests(nullptr);
  set_user_setting(&user_settings::lopalign, 0);
  reset_user_settings();
}

void TemplateShapeTest::glyph(uint16_t code, int32_t advance, int32_t left, int32_t right,
                              int32_t bottom, int32_t top) {
  face.glyphs[code] = {advance, left, right, bottom, top};
  install_fonts();
}

void TemplateShapeTest::install_fonts() {
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face}));
}

void TemplateShapeTest::set_spacing(int32_t k, float points) {
  doc.get_spacing(k) = cunit(cunit::points, points);
}

void TemplateShapeTest::shape(ceq* c, int32_t w, int32_t h, int32_t baseline, int32_t ink_top,
                              int32_t ink_bottom) {
  // The box goes back to the origin, so any offset has to be applied after this call.
  c->box.set(0, 0, w, h);
  c->extent.set(0, ink_top, w, ink_bottom);
  c->baseline = baseline;
}

ceq_ptr TemplateShapeTest::in_box(ceq* templ) {
  ceq* box = celem_box::make_node(0, 0);
  set_children(box, templ);
  return ceq_ptr(box);
}

void TemplateShapeTest::lay_out(ceq* templ) { get_node_element(templ)->layout(doc, templ); }

// With w 5, h 8 and baseline 6, the second line's box is (0, 8, 5, 16) and the whole is 5 x 16
// with baseline 8 + 6 = 14.
ceq* TemplateShapeTest::make_multibox_limit(ceq* box, int32_t w, int32_t h, int32_t baseline) {
  ceq* multi = wrap_box_in_multibox(box);
  ceq* second = celem_box::make_node(box->subtype, box->level);
  append_siblings(box, second);
  shape(box, w, h, baseline, 0, h);
  shape(second, w, h, baseline, 0, h);
  second->box.offset(0, h);
  shape(multi, w, 2 * h, h + baseline, 0, 2 * h);
  return multi;
}

ceq_ptr TemplateShapeTest::read_content(std::string_view content) {
  return vq::test::read_content_row(content);
}

std::string TemplateShapeTest::write_children(ceq* box) {
  return vq::test::write_children_text(doc, box);
}

}  // namespace shapes
