/*
 * Gives the line-glyph tests a known starting state and turns what a node draws into plain data
 * they can compare. Set-up resets the settings and installs a fake font engine in the font
 * service; tear-down undoes this. A test hangs its glyph on a built parent, sizes it, then draws
 * it into last_dc. The recorded calls are folded into figures, and the same records stay in
 * last_dc for pen_widths until the next draw.
 */
#include "tests/glyphs/line_glyph_fixture.h"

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

void LineGlyphTest::SetUp() {
  reset_user_settings();
  reset_metafile_state();
  face = vq::platform::default_fake_face();
  // The engine gets a copy of face, so a test that changes face afterwards must install a new
  // engine for the change to count.
  vq::platform::set_font_service_for_tests(
      std::make_unique<vq::platform::fake_font_engine>(std::vector<vq::platform::fake_face>{face}));
  doc.zoom = 100;
}

void LineGlyphTest::TearDown() {
  vq::platform::set_font_service_for_tests(nullptr);
  reset_user_settings();
  reset_metafile_state();
}

ceq_ptr LineGlyphTest::parent_of(ceq* glyph, int32_t subtype, int32_t level, int32_t mode,
                                 int32_t steps) {
  ceq* t = ceq::create(ceq_kind_template, subtype, 0);
  auto* align = new cinfo_align;
  align->mode = mode;
  align->align_value = steps;
  t->info = align;
  t->level = level;
  t->child = glyph;
  if (glyph) glyph->parent = t;
  return ceq_ptr(t);
}

std::vector<drawn_shape> LineGlyphTest::shapes(const vq::platform::recording_dc& dc) {
  std::vector<drawn_shape> out;
  std::vector<vq::platform::ipoint> run;
  bool in_path = false;
  // Inside a path this does nothing, so a move_to there continues the same point list, and a path
  // with several subpaths comes out as one figure.
  auto flush_line = [&] {
    if (!in_path && !run.empty()) out.push_back({"line", run});
    if (!in_path) run.clear();
  };
  for (const auto& r : dc.records()) {
    switch (r.op) {
      case dc_op::begin_path:
        flush_line();
        in_path = true;
        run.clear();
        break;
      case dc_op::move_to:
        flush_line();
        run.push_back({int32_t(r.args[0]), int32_t(r.args[1])});
        break;
      case dc_op::line_to:
        run.push_back({int32_t(r.args[0]), int32_t(r.args[1])});
        break;
      case dc_op::end_path:
        break;
      case dc_op::fill_path:
      case dc_op::stroke_and_fill_path:
      case dc_op::stroke_path:
        out.push_back({dc_op_name(r.op), run});
        run.clear();
        in_path = false;
        break;
      case dc_op::polygon:
      case dc_op::polyline: {
        flush_line();
        drawn_shape s{dc_op_name(r.op), {}};
        // The args are x, y pairs; the i + 1 bound drops an unpaired last value instead of reading
        // past the end.
        for (size_t i = 0; i + 1 < r.args.size(); i += 2)
          s.points.push_back({int32_t(r.args[i]), int32_t(r.args[i + 1])});
        out.push_back(s);
        break;
      }
      default:
        break;
    }
  }
  // A stroke is stored when a later record ends it, so the last one needs this call.
  flush_line();
  return out;
}

std::vector<int64_t> LineGlyphTest::pen_widths(const vq::platform::recording_dc& dc) {
  std::vector<int64_t> out;
  for (const auto& r : dc.records())
    if (r.op == dc_op::select_pen) out.push_back(r.args[1]);
  return out;
}

std::vector<drawn_shape> LineGlyphTest::draw(ceq* node, bool metafile) {
  last_dc.clear();
  last_dc.set_drawing_metafile(metafile);
  last_dc.clear();
  get_node_element(node)->draw(last_dc, renderer, doc, node);
  return shapes(last_dc);
}

ceq_ptr LineGlyphTest::read_content(std::string_view content) {
  return vq::test::read_content_row(content);
}

std::string LineGlyphTest::write_children(ceq* box) {
  return vq::test::write_children_text(doc, box);
}
