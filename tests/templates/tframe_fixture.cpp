/*
 * Sets up a document with a one-face fake font service, and offers helpers that lay out a single
 * template or pass native text through the reader and writer. For layout, the children are shaped
 * by hand before lay_out runs the template's own element on them.
 */
#include "tests/templates/tframe_fixture.h"

#include <memory>
#include <vector>

#include "core/base/mystring.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cunit.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/metafile_state.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"
#include "tests/support/fake_services.h"
#include "tests/support/native_rows.h"

namespace tframe {

void TemplFrameTest::SetUp() {
  reset_user_settings();
  reset_metafile_state();
  face = vq::test::box_face();  // ascent 9 units, descent 3 at 12 pt
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face}));
  doc.zoom = 100;
  // Taken before the test body makes nodes, so a test can compare a later count with it to find
  // leaks.
  live_at_start = ceq::live_count();
}

void TemplFrameTest::TearDown() {
  vq::platform::set_font_service_for_tests(nullptr);
  reset_user_settings();
}

void TemplFrameTest::spacing_pt(int32_t k, float points) {
  doc.get_spacing(k) = cunit(cunit::points, points);
}

void TemplFrameTest::spacing_number(int32_t k, float value) {
  // Stored with no unit, unlike spacing_pt, for parameters that are plain numbers.
  doc.get_spacing(k) = cunit(cunit::none, value);
}

void TemplFrameTest::shape(ceq* child, int32_t w, int32_t h, int32_t baseline, int32_t ink_top,
                           int32_t ink_bottom) {
  child->box = myrect(0, 0, w, h);
  child->baseline = baseline;
  child->extent = myrect(0, ink_top, w, ink_bottom);
}

ceq_ptr TemplFrameTest::in_box(ceq* templ) {
  ceq* box = ceq::create(ceq_kind_box, 0, 0);
  box->child = templ;
  // Only this node's parent is set; siblings chained to it keep theirs.
  templ->parent = box;
  return ceq_ptr(box);
}

void TemplFrameTest::lay_out(ceq* templ) { get_node_element(templ)->layout(doc, templ); }

ceq* TemplFrameTest::kid(ceq* node, int32_t i) {
  // Index 0 gives the first child, and an index past the end gives null.
  ceq* c = node->child;
  while (c && i-- > 0) c = c->next;
  return c;
}

ceq_ptr TemplFrameTest::read_content(std::string_view content) {
  return vq::test::read_content_row(content);
}

std::string TemplFrameTest::write_children(ceq* box) {
  return vq::test::write_children_text(doc, box);
}

std::string TemplFrameTest::round_trip(std::string_view content) {
  // The added box is the root, and only its children are written, so the wrapper does not show in
  // the result. Refused text gives a marker that differs from an empty row.
  ceq_ptr root = read_content("\\B{" + std::string(content) + "}");
  if (!root) return "<refused>";
  return write_children(root.get());
}

}  // namespace tframe
