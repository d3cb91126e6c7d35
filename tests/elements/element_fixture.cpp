/*
 * Gives each element test a known environment: default settings, a fake font face and a document
 * at 100 % zoom. The helpers build a box around nodes, lay out one node at a time and convert
 * between nodes and native text.
 */
#include "tests/elements/element_fixture.h"

#include "core/base/mystring.h"
#include "core/model/ceqn_kind_table.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/metafile_state.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"
#include "tests/support/fake_services.h"
#include "tests/support/native_rows.h"

void ElementTest::SetUp() {
  reset_user_settings();
  reset_metafile_state();
  face = vq::test::box_face();  // ascent 9 units, descent 3 at 12 pt
  install_fonts();
  doc.zoom = 100;
}

void ElementTest::TearDown() {
  // Removes the fake service so that it does not outlast the test.
  vq::platform::set_font_service_for_tests(nullptr);
  reset_user_settings();
}

void ElementTest::glyph(uint16_t code, int32_t advance, int32_t left, int32_t right, int32_t bottom,
                        int32_t top) {
  // Changes only the fixture's face; install_fonts must follow, since the engine holds a copy.
  face.glyphs[code] = {advance, left, right, bottom, top};
}

void ElementTest::install_fonts() {
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face}));
}

ceq_ptr ElementTest::boxed(ceq* child, int32_t level) {
  ceq* box = ceq::create(ceq_kind_box, 0, 0);
  box->level = level;
  box->child = child;
  for (ceq* c = child; c; c = c->next) {
    c->parent = box;
    // An integral keeps the level it was created with.
    if (c->kind != ceq_kind_integral) c->level = level;
  }
  return ceq_ptr(box);
}

void ElementTest::layout(ceq* node) {
  // Siblings are not laid out; a test that depends on them does so first.
  get_node_element(node)->layout(doc, node);
}

ceq_ptr ElementTest::read_content(std::string_view content) {
  return vq::test::read_content_row(content);
}

std::string ElementTest::write_children(ceq* box) {
  return vq::test::write_children_text(doc, box);
}
