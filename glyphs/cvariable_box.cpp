/*
 * Sizes, draws, fills and serialises a frame glyph whose shape follows from a style number kept in
 * the node's info record. The style selects a sizing family in k_fit; stretch_to derives baseline,
 * height and width from the content for that family, then stores box, extent and line width on the
 * glyph and shifts the content into the frame. Both draw and draw_fill work from that stored box
 * and value, so sizing has to come first. For styles above 6 they take the inner rectangle, the
 * corner radii or the traced path from box_frame_outline.
 */
#include "glyphs/cvariable_box.h"
#include "core/services/metafile_state.h"
#include "glyphs/glyph_length.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/native/native_lexer.h"
#include "core/services/display_color.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "glyphs/box_frame_outline.h"
#include "glyphs/frame_polygon.h"
#include "glyphs/glyph_fit.h"
#include "glyphs/glyph_value.h"
#include "glyphs/line_glyph_paint.h"

namespace {

// How a style takes its size.
enum class frame_fit : uint8_t {
  plain,     // 0-6 and unknown styles: gaps of spacing 43
  circle,    // 7: a square, centred over the content
  ellipse,   // 8
  cut,       // 9-15, 18, 19, 22, 23: gaps of spacing 139, baseline truncated
  shaped,    // 24-28, 31-34
  tall,      // 16, 20: triangles as wide as 2 H / sqrt 3
  side,      // 17, 21: triangles as wide as H sqrt 3 / 2
  pentagon,  // 29, 36
  hexagon,   // 30
  octagon,   // 35
};

// clang-format off
constexpr frame_fit k_fit[37] = {
    frame_fit::plain, frame_fit::plain, frame_fit::plain, frame_fit::plain,      // 0-3 sides
    frame_fit::plain, frame_fit::plain, frame_fit::plain,                        // 4-6 sides
    frame_fit::circle, frame_fit::ellipse,                                       // 7, 8
    frame_fit::cut, frame_fit::cut, frame_fit::cut, frame_fit::cut,              // 9-12 capsule, rounded, concave, cut
    frame_fit::cut, frame_fit::cut, frame_fit::cut,                              // 13-15 notched, stepped, looped
    frame_fit::tall, frame_fit::side, frame_fit::cut, frame_fit::cut,            // 16-19 triangles
    frame_fit::tall, frame_fit::side, frame_fit::cut, frame_fit::cut,            // 20-23 triangles
    frame_fit::shaped, frame_fit::shaped, frame_fit::shaped, frame_fit::shaped,  // 24-27 diamond, slants
    frame_fit::shaped, frame_fit::pentagon, frame_fit::hexagon,                  // 28-30
    frame_fit::shaped, frame_fit::shaped, frame_fit::shaped, frame_fit::shaped,  // 31-34 hexagon, tags
    frame_fit::octagon, frame_fit::pentagon,                                     // 35 octagon, 36 star
};
// clang-format on

frame_fit fit_of(int32_t style) { return style >= 0 && style <= 36 ? k_fit[style] : frame_fit::plain; }

// The triangle widths are computed with this five-decimal value; a longer one could move a width
// by a unit near a rounding boundary.
constexpr double k_sqrt3 = 1.73205;
constexpr double k_half_pi = 1.5707963267949;
constexpr double k_pi_10 = 0.31415926535898;

int32_t rnd(double v) { return round_to_int(v); }

// A line width: not above 0 gives 0, up to 1 gives 1 (device units).
float clamp_width(float w) { return w <= 0 ? 0.0f : (w <= 1 ? 1.0f : w); }

}  // namespace

const cvariable_box cvariable_box::instance;

ceq* cvariable_box::make_node(int32_t style) {
  ceq* node = make_glyph(38, 0, false);
  if (!node) return nullptr;
  auto* info = new (std::nothrow) cinfo_boxstyle;
  // The node is useless without its record, so it is freed here and the caller sees one kind of
  // failure, null.
  if (!info) {
    delete node;
    return nullptr;
  }
  info->style = style;
  node->info = info;
  return node;
}

int32_t cvariable_box::style_of(const ceq* node) {
  const auto* info = node_info_as<cinfo_boxstyle>(node);
  // Style 0 has all four sides, so a glyph without a record still sizes and draws as a full
  // rectangle.
  return info ? info->style : 0;
}

ceq* cvariable_box::read_native(ceqn_import_mgr& /*reader*/, const ceqn_args& args,
                                int32_t level) const {
  // The style is read from args[1], hence the minimum of two arguments.
  if (args.size() < 2) throw_vq_error(vq_err_malformed_text);
  int32_t style = 0;
  try {
    style = parse_int(args[1]);
  } catch (const vq_error& e) {
    // A malformed number is malformed text; other codes pass unchanged.
    if (e.code() != vq_err_malformed_number) throw;
    throw_vq_error(vq_err_malformed_text);
  }
  ceq* node = make_node(style);
  if (!node) throw_vq_error(vq_err_out_of_memory);
  node->level = level;
  return node;
}

// The style is written signed, so that any style read back is the same.
ceq* cvariable_box::write_native(ceqn& /*doc*/, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  const int64_t style = style_of(node);
  // Passed by address because write_piece takes the glyph's arguments through a pointer to 64-bit
  // values.
  write_piece(out, node, &style);
  return node->next;
}

void cvariable_box::stretch_to(ceqn& doc, ceq* content, ceq* glyph) const {
  if (!content || !glyph || !glyph->parent) return;
  const int32_t style = style_of(glyph);
  const float s = glyph_level_points(doc, glyph->parent->get_size_level());
  // Spacings stay fractional here and are rounded after summing; rounding them one by one could
  // add up to several units of error.
  auto sp = [&](int32_t index) { return static_cast<double>(doc.unit_to_device(doc.get_spacing(index), s)); };
  // Clamping keeps a thin line visible at small sizes: a width of 0.3 becomes 1, while 0 or less
  // stays 0 and makes draw skip the frame.
  const double p = clamp_width(static_cast<float>(sp(box_frame_thickness)));
  const double p2 = clamp_width(static_cast<float>(sp(circle_line_thickness)));
  // Height comes from the content's extent, while width comes from its box, so ink reaching above
  // or below the box still gets its gap.
  const double asc = content->baseline - content->extent.top;
  const double desc = content->extent.bottom - content->baseline;
  const double qw = content->box.width();
  const double a41 = sp(box_height), a42 = sp(box_depth), a43 = sp(box_side_gap),
               a44 = sp(box_min_gap), a136 = sp(circle_min_gap), a139 = sp(box_corner_side_gap);

  const frame_fit fit = fit_of(style);
  int32_t w = 0, base = 0, ht = 0;
  int32_t content_dx = 0, glyph_dx = 0;
  if (fit == frame_fit::circle || fit == frame_fit::ellipse) {
    // The round styles use their own gap and line width. In all three branches the larger of a
    // minimum and the content plus gap wins, and the line width is added afterwards.
    base = rnd(std::max(a41, asc + a136) + p2);
    ht = rnd(base + std::max(a42, desc + a136) + p2);
  } else if (fit == frame_fit::cut) {
    base = trunc_length(std::max(a41, asc + a44) + p);
    ht = rnd(base + std::max(a42, desc + a44 + p));
  } else {
    // With a41 10, asc 12, a44 3 and p 1 the baseline is max(10, 15) + 1 = 16; with a42 4 and desc
    // 3 the height is 16 + max(4, 6) + 1 = 23. The height builds on the already rounded baseline,
    // so the two stay consistent.
    base = rnd(std::max(a41, asc + a44) + p);
    ht = rnd(base + std::max(a42, desc + a44) + p);
  }
  bool centred = true;  // with integer halves
  switch (fit) {
    case frame_fit::plain:
      w = rnd(qw + 2 * (a43 + p));
      content_dx = rnd(p + a43);
      centred = false;
      break;
    case frame_fit::circle:
      // Width is tied to height, not to the content, so the content may be wider than the circle:
      // at height 40, content 30 wide moves right by 5, while content 50 wide stays and the frame
      // moves right by 5.
      w = ht;
      // Centred with rounded halves: the frame moves over wide content.
      if (qw > w) glyph_dx = rnd((qw - w) * 0.5);
      else content_dx = rnd((w - qw) * 0.5);
      centred = false;
      break;
    case frame_fit::ellipse:
      w = rnd(qw + 2 * (a139 + p2));
      content_dx = rnd(a139 + p2);
      centred = false;
      break;
    case frame_fit::cut:
    case frame_fit::shaped:
      w = rnd(qw + 2 * (a139 + p));
      content_dx = rnd(a139 + p);
      centred = false;
      break;
    // The width follows from the height alone: a height of 60 gives 69.28, stored as 69. The side
    // triangles below give 51.96 for the same height, stored as 52.
    case frame_fit::tall: w = rnd(2.0 * ht / k_sqrt3); break;
    case frame_fit::side: w = rnd(ht * k_sqrt3 * 0.5); break;
    case frame_fit::pentagon: {
      const double sn = std::sin(k_pi_10);
      // ht / 2 is an integer division, so an odd height loses its half before the correction is
      // added: for 101 the sum is 50 + 4.82, truncated to a radius of 54.
      const int32_t radius = trunc_length(ht / 2 + ht * sn * sn * 0.5);
      w = trunc_length(polygon_width(radius, -k_half_pi, 5) + p);
      break;
    }
    case frame_fit::hexagon:
      w = trunc_length(polygon_width(ht / 2, k_half_pi, 6) + p);
      break;
    case frame_fit::octagon:
      // The octagon is never narrower than it is high, but unlike the triangles it grows with wide
      // content.
      w = std::max(ht, rnd(qw + 2 * (a43 + p)));
      break;
  }
  // Integer halves drop the odd unit: a difference of 5 shifts by 2. The families that set their
  // own offsets clear the flag, otherwise those offsets could be overwritten here.
  if (centred) {
    const int32_t cw = content->box.width();
    if (cw > w) glyph_dx = (cw - w) / 2;
    else content_dx = (w - cw) / 2;
  }
  glyph->box.set(glyph_dx, 0, glyph_dx + w, ht);
  glyph->baseline = base;
  // The extent is measured from the box's own top-left.
  glyph->extent.set(0, 0, w, ht);
  // The stored width must be the one used in the sums above, p2 for the round styles and p for the
  // others, since draw takes its pen or bar width from it.
  set_glyph_stroke(glyph, fit == frame_fit::circle || fit == frame_fit::ellipse ? rnd(p2) : rnd(p));
  // The offset adds to the content's present position, so a second call without laying the content
  // out again would shift it twice. Just the horizontal position changes; vertical alignment is
  // left to the baseline stored on the glyph.
  content->box.offset(content_dx, 0);
}

void cvariable_box::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                         ceq* node) const {
  if (!node || node->value <= 0) return;
  const int32_t p = node->value;
  const int32_t style = style_of(node);
  const int32_t L = node->box.left, T = node->box.top, R = node->box.right, B = node->box.bottom;
  if (style >= 0 && style <= 6) {
    // Sides: left 0 1 3 6, top 0 1 2 5, right 0 2 4 6, bottom 0 3 4 5.
    static constexpr uint8_t k_sides[7] = {0xF, 0x3, 0x6, 0x9, 0xC, 0xA, 0x5};
    const uint8_t sides = k_sides[style];  // 1 left, 2 top, 4 right, 8 bottom
    const bool metafile = is_drawing_metafile(dc);
    // The metafile branch strokes lines and needs a pen p wide; the other branch fills bars whose
    // thickness is already in their coordinates, so it asks for width 0.
    line_glyph_paint paint(dc, doc, node, metafile ? p : 0);
    if (metafile) {
      // Lines one unit inside the box edges.
      if (sides & 1) paint.line(L + 1, T + 1, L + 1, B - 1);
      if (sides & 2) paint.line(L + 1, T + 1, R - 1, T + 1);
      if (sides & 4) paint.line(R - 1, T + 1, R - 1, B - 1);
      if (sides & 8) paint.line(L + 1, B - 1, R - 1, B - 1);
    } else {
      // Bars grow inward from the box edges, so they stay within the box and overlap at shared
      // corners: with R 50 and p 2 the right bar covers 48 to 50.
      if (sides & 1) paint.fill_bar(L, T, L + p, B);
      if (sides & 2) paint.fill_bar(L, T, R, T + p);
      if (sides & 4) paint.fill_bar(R - p, T, R, B);
      if (sides & 8) paint.fill_bar(L, B - p, R, B);
    }
    return;
  }
  line_glyph_paint paint(dc, doc, node, p);
  // Ellipses and rounded rectangles fill their inside with the selected brush; the hollow one
  // leaves the content and any frame colour visible.
  vq::platform::selected_brush hollow(dc, vq::platform::hollow_brush());
  const box_frame_outline o(doc, node, node->box, p);
  if (style >= 7 && style <= 10) {
    const vq::platform::background_mode mode = dc.set_bk_mode(vq::platform::background_mode::transparent);
    const vq::platform::irect inner{o.l, o.t, o.r, o.b};
    if (style <= 8) dc.ellipse(inner);
    else if (style == 9) dc.round_rect(inner, B - T, B - T);
    else dc.round_rect(inner, trunc_length(std::min(2 * o.rx, double(R - L))),
                       trunc_length(std::min(2 * o.ry, double(B - T))));
    dc.set_bk_mode(mode);
    return;
  }
  // Styles from 11 up arrive here, and so do negative ones and those above 36.
  o.trace(dc, style, true);
}

void cvariable_box::draw_fill(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                              const ceq* templ, const ceq* glyph) const {
  if (!templ || !glyph || glyph->frame_color < 2) return;
  color_unit_t entry{};
  if (!doc.find_color(glyph->frame_color, entry)) return;
  const vq_colorref color = filter_display_color(entry.screen);
  const int32_t style = style_of(glyph);
  // A style outside the table gets no fill, although draw still outlines it.
  if (style < 0 || style > 36) return;
  const int32_t p = glyph->value > 0 ? glyph->value : 0;
  // The box is a copy, so moving it into the template's coordinates leaves the glyph's own
  // position untouched.
  myrect box = glyph->box;
  box.offset(templ->box.left, templ->box.top);
  vq::platform::selected_brush brush(dc, vq::platform::solid_brush(color));
  // The pen has the fill's colour, so the edge that ellipse and round_rect stroke blends into the
  // inside.
  vq::platform::selected_pen pen(dc, vq::platform::solid_pen(color, p));
  const box_frame_outline o(doc, glyph, box, p);
  if (style <= 6) {
    dc.fill_rect({box.left + o.h, box.top + o.h, box.right - p, box.bottom - p},
                 vq::platform::solid_brush(color));
  } else if (style <= 10) {
    const vq::platform::irect inner{o.l, o.t, o.r, o.b};
    if (style <= 8) dc.ellipse(inner);
    else if (style == 9) dc.round_rect(inner, box.height(), box.height());
    else dc.round_rect(inner, trunc_length(std::min(2 * o.rx, double(box.width()))),
                       trunc_length(std::min(2 * o.ry, double(box.height()))));
  } else {
    // The outline is recorded as a path and then filled with the selected brush; the calls must
    // keep this order, because fill_path consumes the finished path.
    dc.begin_path();
    o.trace(dc, style, false);
    dc.end_path();
    dc.fill_path();
  }
}
