/*
 * Gives glyph drawing tests a predictable world: fake fonts, a document of fixed size, hand-built
 * nodes and a recording DC whose log is turned back into texts. SetUp has to run before the
 * helpers, because glyph() and add_face() change the stored faces and then install the full set
 * again. A test links boxes from content(), wraps them with owner(), passes the node to draw() and
 * reads texts(), which looks at the latest drawing alone.
 */
#include "tests/glyphs/stretch_glyph_fixture.h"

#include "core/base/mystring.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/metafile_state.h"
#include "core/services/user_settings.h"
#include "platform/fonts/font_service.h"
#include "tests/support/native_rows.h"

using vq::platform::dc_op;

namespace {
// The first face stands in for every face name the others do not match.
void install(const vq::platform::fake_face& face, const std::vector<vq::platform::fake_face>& others = {}) {
  std::vector<vq::platform::fake_face> faces{face};
  faces.insert(faces.end(), others.begin(), others.end());
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>(faces));
}
}  // namespace

void StretchGlyphTest::SetUp() {
  reset_user_settings();
  reset_metafile_state();
  face = vq::platform::default_fake_face();
  face.ascent = 800;  // 80 units
  face.descent = 200;
  face.default_glyph = {500, 0, 500, 0, 500};
  install(face);
  doc.zoom = 1000;
  doc.get_size_entry(0) = cunit(cunit::points, 10.0f);
}

void StretchGlyphTest::TearDown() {
  vq::platform::set_font_service_for_tests(nullptr);
  reset_user_settings();
  reset_metafile_state();
}

void StretchGlyphTest::glyph(uint16_t code, int32_t advance, int32_t left, int32_t right,
                             int32_t bottom, int32_t top) {
  // The table counts thousandths of an em and an em is 100 units here, hence the factor ten: an
  // advance of 60 is stored as 600. Setting a code again replaces its earlier box.
  face.glyphs[code] = {advance * 10, left * 10, right * 10, bottom * 10, top * 10};
  install(face, other_faces);
}

void StretchGlyphTest::add_face(const vq::platform::fake_face& other) {
  other_faces.push_back(other);
  install(face, other_faces);
}

void StretchGlyphTest::spacing(int32_t index, float value, int32_t unit) {
  doc.get_spacing(index) = cunit(unit, value);
}

ceq* StretchGlyphTest::content(int32_t w, int32_t h, int32_t b, int32_t ext_top, int32_t ext_bottom) {
  ceq* c = ceq::create(ceq_kind_box, 0, 0);
  c->box.set(0, 0, w, h);
  c->extent.set(0, ext_top, w, ext_bottom);
  c->baseline = b;
  return c;
}

// The siblings must already be linked through next, since the loop sets parent and level along
// that chain; deeper descendants keep their own levels. A null first gives a template without
// children.
ceq_ptr StretchGlyphTest::owner(ceq* first, int32_t subtype, int32_t level, int32_t mode,
                                int32_t steps) {
  ceq* t = ceq::create(ceq_kind_template, subtype, 0);
  auto* align = new cinfo_align;
  align->mode = mode;
  align->align_value = steps;
  t->info = align;
  t->level = level;
  t->child = first;
  for (ceq* c = first; c; c = c->next) {
    c->parent = t;
    c->level = level;
  }
  return ceq_ptr(t);
}

const vq::platform::recording_dc& StretchGlyphTest::draw(ceq* node, bool metafile) {
  last_dc.clear();
  last_dc.set_drawing_metafile(metafile);
  // Cleared again after the mode switch, so the log starts with the node's own drawing.
  last_dc.clear();
  get_node_element(node)->draw(last_dc, renderer, doc, node);
  return last_dc;
}

std::vector<drawn_text> StretchGlyphTest::texts() const {
  std::vector<drawn_text> out;
  // Carries the em height of the latest font selection to each text after it; a text written
  // before any selection reports 0.
  int64_t height = 0;
  for (const auto& r : last_dc.records()) {
    if (r.op == dc_op::select_font && !r.args.empty()) height = r.args[0];
    if (r.op == dc_op::text_out)
      out.push_back({static_cast<uint16_t>(r.args[2]), static_cast<int32_t>(r.args[0]),
                     static_cast<int32_t>(r.args[1]), height});
  }
  return out;
}

ceq_ptr StretchGlyphTest::read_content(std::string_view content) {
  return vq::test::read_content_row(content);
}

std::string StretchGlyphTest::write_children(ceq* box) {
  return vq::test::write_children_text(doc, box);
}
